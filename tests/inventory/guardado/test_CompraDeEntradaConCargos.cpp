// A goods receipt saved with a discount on its total, a taxable and a
// non-taxable charge, its amounts on half cents, becomes the purchase the
// supplier billed, for a company of each of the five countries with the
// rates its wizard gives, on each engine: through the purchase window's
// "Crear desde Entrada o Salida de Inventario" and through the bulk
// conversion alike, its subtotal, taxes per class, exempt amount, discount
// and total are the receipt's, and so are its payable, its rows of the
// purchases book and its accounting pre-entry.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

#include "ImpuestosDelPais.h"
#include "PruebaGuardado.h"
#include "asientos/GeneradorPreAsientos.h"
#include "clsRecordset.h"
#include "compras/ConversionEntradasCompras.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaLibroCompras.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "ui/PanelInventarioCompra.h"
#include "ui/frmCompras.h"

namespace {

// One line of a receipt: item, quantity, unit cost, rate class, exempt.
struct LineaReciboCargos {
  const char* item;
  const char* cantidad;
  const char* costo;
  qint32 clase;
  bool exento;
};

struct ReciboConCargos {
  const char* caso;
  std::vector<LineaReciboCargos> lineas;
  const char* descuento;
  const char* imponibles;
  const char* noImponibles;
};

// What a purchase must carry: per rate class its base and tax, the exempt
// amount, the subtotal, the tax and the total.
struct FigurasCompra {
  Monto base[3], impuesto[3];
  Monto exento, subTotal, impuestoTotal, total;
};

QString textoFiguras(const FigurasCompra& f) {
  QString t;
  for (int c = 0; c < 3; ++c)
    t += QStringLiteral("c%1 %2+%3; ").arg(c).arg(f.base[c].toStringFijo(), f.impuesto[c].toStringFijo());
  return t + QStringLiteral("exento %1; subtotal %2; impuesto %3; total %4")
                 .arg(f.exento.toStringFijo(), f.subTotal.toStringFijo(), f.impuestoTotal.toStringFijo(),
                      f.total.toStringFijo());
}

class CompraDeEntradaConCargos : public PruebaGuardado {
 protected:
  void SetUp() override {
    PruebaGuardado::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("C"));
    unidad(QStringLiteral("C"), QStringLiteral("UND"), true);
    sql(QStringLiteral("INSERT INTO PreAsientosContables (idCompania, InstanciaDB, Anno, Mes, Quincena) VALUES "
                       "('DEF', 'PRUEBA', 2026, 3, 1)"));
    e_.db = &db_;
    e_.sesion.idCompania = e_.sesion.idSedeCompania = QStringLiteral("DEF");
    e_.sesion.usuario = QStringLiteral("compras");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(11, 0)); };
    e_.sesion.loteAbierto = [](clsDB&) { return 0; };
    // Payables only: the box is never asked for.
    e_.permiso = [](qint32 p) { return p != PosteoCompra::kPermisoEfectivo; };
  }

  // The receipt saved through the goods window's save, with the company's
  // rates; its number.
  qint32 recibir(const ReciboConCargos& r, const QString& documento) {
    auto motor = std::make_shared<clsImpuesto>();
    EXPECT_TRUE(AlmacenImpuestos::CargarTabla(db_, *motor));
    clsRenglonESInventario lineas(motor, nullptr, QStringLiteral("DEF"));
    for (const LineaReciboCargos& l : r.lineas) {
      DatosLineaMercancia d = linea(l.item, l.cantidad, true, l.costo);
      d.ClaseI = l.clase;
      d.Exento = l.exento;
      agregar(lineas, d);
    }
    DocumentoMercanciaEnVentana v = ventana(true);
    v.Documento = v.NumeroControl = documento;
    v.OtroDescuento = Mp(r.descuento);
    v.CargosImponibles = Mp(r.imponibles);
    v.CargosNoImponibles = Mp(r.noImponibles);
    PosteoEntradaSalida posteo(entornoPosteo());
    GuardadoMercancia g(db_, entornoGuardado(&posteo));
    const ResultadoGuardadoMercancia s = g.Guardar(v, lineas, false, false, OrigenGuardadoMercancia::Ventana);
    EXPECT_TRUE(s.ok()) << s.mensaje.toStdString();
    return s.id;
  }

  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto(-999999)); }

  // The receipt as its supplier billed it, from its stored header.
  FigurasCompra delRecibo(qint32 id) {
    const QString de = QStringLiteral(" FROM IngresoMercancia WHERE idIngreso = %1").arg(id);
    FigurasCompra f;
    f.subTotal = monto(QStringLiteral("SELECT SubTotal + CargosImponibles + CargosNoImponibles - OtroDescuento") + de);
    f.impuestoTotal = monto(QStringLiteral("SELECT Impuestos") + de);
    f.total = monto(QStringLiteral("SELECT GranTotal") + de);
    return f;
  }

  // The purchase as it was stored: its header and its tax rows by class.
  FigurasCompra deLaCompra(qint32 idCompra) {
    const QString de = QStringLiteral(" FROM Compras WHERE idCompra = %1").arg(idCompra);
    FigurasCompra f;
    f.subTotal = monto(QStringLiteral("SELECT SubTotal") + de);
    f.impuestoTotal = monto(QStringLiteral("SELECT Impuesto") + de);
    f.total = monto(QStringLiteral("SELECT Total") + de);
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT I.IndiceClase, CI.BaseImponible + CI.RedBI, CI.Impuesto + "
                                                "CI.RedImpuesto, CI.Exento + CI.RedExento FROM Compras_Impuestos CI "
                                                "INNER JOIN Impuestos I ON I.idImpuesto = CI.idImpuesto WHERE "
                                                "CI.idCompra = ?"),
                                 {idCompra}));
    for (; !rs.Eof(); rs.MoveNext()) {
      const int c = rs.Valor(0).toInt();
      f.base[c] += clsRecordset::MontoDe(rs.Valor(1));
      f.impuesto[c] += clsRecordset::MontoDe(rs.Valor(2));
      f.exento += clsRecordset::MontoDe(rs.Valor(3));
    }
    return f;
  }

  // The window's figures while the purchase is entered.
  static FigurasCompra deLaVentana(const frmCompras& f) {
    const MontosCompra& m = f.Montos();
    FigurasCompra r;
    for (int c = 0; c < 3; ++c) {
      r.base[c] = m.BaseDeClase[c] + m.RedondeoDeClase[c];
      r.impuesto[c] = m.ImpuestoDeClase[c];
      r.subTotal += r.base[c];
      r.impuestoTotal += r.impuesto[c];
    }
    r.exento = m.ExentoDeCompra;
    r.subTotal += r.exento;
    r.total = m.TotalDeCompra;
    return r;
  }

  // The purchase made from receipt `id` in the purchase window (F3); its
  // number.
  qint32 porLaVentana(qint32 id, FigurasCompra& enPantalla, Monto& descuento) {
    auto f = std::make_unique<frmCompras>(e_);
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->LlenarCodigo());
    f->panelInventario()->EstablecerElegirProveedor([] { return QStringLiteral("P01"); });
    f->panelInventario()->EstablecerElegirDocumento(
        [id](const QString&, const QList<EnlacesCompraInventario::Documento>&) { return id; });
    mensajes_.limpiar();
    QTest::keyClick(f.get(), Qt::Key_F3);
    EXPECT_TRUE(f->CampoMostrar() && f->Agregar());
    EXPECT_EQ(mensajes_.preguntas().size(), 0u) << mensajes_.ultima().texto.toStdString();
    enPantalla = deLaVentana(*f);
    descuento = f->Montos().DescuentoDeCompra;
    f->txtDescripcion()->setFocus();
    QTest::keyClicks(f->txtDescripcion(), QStringLiteral("mercancia recibida"));
    QTest::keyClick(f->txtDescripcion(), Qt::Key_Tab);
    mensajes_.responder(vb::OK).responder(vb::No).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    return valor(QStringLiteral("SELECT idCompra FROM Compras WHERE idEntrada = %1").arg(id)).toInt();
  }

  qint32 porLaConversion(qint32 id) {
    PosteoCompra::Opciones o;
    o.sesion = e_.sesion;
    o.permiso = e_.permiso;
    o.cajaAbierta = [] { return false; };
    ConversionEntradasCompras c(db_, o);
    qint32 idCompra = 0;
    EXPECT_TRUE(c.ConvertirEntrada(id, idCompra)) << c.Motivo().toStdString();
    return idCompra;
  }

  EntornoCompras e_;
  MensajesGuionados mensajes_;
};

TEST_P(CompraDeEntradaConCargos, LaCompraLlevaLosCargosYElDescuentoDeLaEntradaEnCadaPais) {
  const ReciboConCargos recibos[] = {
      {"general lines, discount and both charges",
       {{"A", "3", "10.335", 0, false}, {"B", "2", "20.0025", 0, false}},
       "5.005",
       "7.505",
       "2.255"},
      {"reduced lines: the taxable charge stays general",
       {{"A", "4", "12.5025", 1, false}},
       "0.015",
       "3.335",
       "1.005"},
      {"exempt lines", {{"B", "2", "15.0025", 0, true}}, "1.005", "2.005", "0.505"},
      {"lines of three kinds, no discount",
       {{"A", "1", "10.005", 0, false}, {"B", "1", "20.005", 1, false}, {"C", "1", "5.005", 0, true}},
       "0",
       "1.005",
       "0.005"},
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    for (const char* t : {"PreAsientosContablesDetalle", "MovimientoCuenta_Impuestos", "MovimientoCuenta",
                          "ComprasInventario", "Compras_Impuestos", "Compras"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // The rates of the country before come off, so that the wizard's are
    // the ones in force.
    sql(QStringLiteral("UPDATE Impuestos SET Activo = 0"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);

    std::vector<std::pair<qint32, FigurasCompra>> compras;  // each purchase and what it must carry
    int n = 0;
    for (const ReciboConCargos& r : recibos) {
      SCOPED_TRACE(r.caso);
      // What the receipt charges: the discount comes off its lines before
      // their tax, the taxable charge is of the general class, the other
      // exempt.
      FigurasCompra esperadas;
      const Monto descuento = Mp(r.descuento);
      Monto lineas;
      for (const LineaReciboCargos& l : r.lineas) {
        const Monto importe = Mp(l.cantidad) * Mp(l.costo);
        lineas += importe;
        if (l.exento) {
          esperadas.exento += importe;
        } else {
          esperadas.base[l.clase] += importe;
          if (descuento.esCero()) esperadas.impuesto[l.clase] += *tasas.at(l.clase).aplicar(importe);
        }
      }
      if (!descuento.esCero()) {
        const LineaReciboCargos& l = r.lineas.front();
        if (l.exento) {
          esperadas.exento -= descuento;
        } else {
          esperadas.base[l.clase] -= descuento;
          esperadas.impuesto[l.clase] += *tasas.at(l.clase).aplicar(lineas - descuento);
        }
      }
      esperadas.base[0] += Mp(r.imponibles);
      esperadas.impuesto[0] += *tasas.at(0).aplicar(Mp(r.imponibles));
      esperadas.exento += Mp(r.noImponibles);
      // Each class's tax is rounded once, on the receipt as on its purchase.
      for (Monto& i : esperadas.impuesto) i = ImpuestoEnCentimos::Redondear(i, 2);
      for (int c = 0; c < 3; ++c) {
        esperadas.subTotal += esperadas.base[c];
        esperadas.impuestoTotal += esperadas.impuesto[c];
      }
      esperadas.subTotal += esperadas.exento;
      esperadas.total = esperadas.subTotal + esperadas.impuestoTotal;

      ++n;
      const qint32 aMano = recibir(r, QStringLiteral("V-%1").arg(n));
      const qint32 enBloque = recibir(r, QStringLiteral("B-%1").arg(n));
      ASSERT_GT(aMano, 0);
      ASSERT_GT(enBloque, 0);
      // The receipt saved charges what was expected of it.
      const FigurasCompra recibo = delRecibo(aMano);
      EXPECT_EQ(recibo.subTotal, esperadas.subTotal);
      EXPECT_EQ(recibo.impuestoTotal, esperadas.impuestoTotal);
      EXPECT_EQ(recibo.total, esperadas.total);

      FigurasCompra enPantalla;
      Monto descuentoEnPantalla(-1);
      const qint32 idVentana = porLaVentana(aMano, enPantalla, descuentoEnPantalla);
      EXPECT_EQ(textoFiguras(enPantalla), textoFiguras(esperadas)) << "on screen";
      // The receipt's discount is in its bases, as it was taken before the
      // tax: none comes off the purchase's total a second time.
      EXPECT_EQ(descuentoEnPantalla, Monto());
      ASSERT_GT(idVentana, 0);
      const qint32 idBloque = porLaConversion(enBloque);
      ASSERT_GT(idBloque, 0);
      for (const auto& [idCompra, camino] : {std::pair{idVentana, "window"}, std::pair{idBloque, "bulk"}}) {
        SCOPED_TRACE(camino);
        EXPECT_EQ(textoFiguras(deLaCompra(idCompra)), textoFiguras(esperadas));
        EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoAlTotal FROM Compras WHERE idCompra = %1").arg(idCompra)),
                  Monto());
        // The supplier is owed what the receipt charged, to the cent.
        EXPECT_EQ(monto(QStringLiteral("SELECT Debe FROM MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND "
                                       "CodigoOrigen = %1")
                            .arg(idCompra)),
                  esperadas.total.redondear(2));
        compras.emplace_back(idCompra, esperadas);
      }
    }

    // The purchases book: each purchase's rows add up across their columns
    // to the total it shows once, the receipt's.
    ConsultaListadoReporte libro = ConsultaLibroCompras::Base(
        db_.Sintaxis(), AlcanceCompania{}, QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
        QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    for (const auto& [idCompra, esperadas] : compras) {
      SCOPED_TRACE(idCompra);
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRsParam(rs,
                                   libro.SQL() + QStringLiteral(" AND C.idCompra = ") + QString::number(idCompra) +
                                       ConsultaLibroCompras::OrdenLibro(),
                                   libro.Valores()));
      FigurasCompra fila;
      Monto granTotal;
      for (; !rs.Eof(); rs.MoveNext()) {
        fila.subTotal += rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE")) + rs.MontoCampo(QStringLiteral("cpoEXENTO"));
        fila.impuestoTotal += rs.MontoCampo(QStringLiteral("cpoIMPUESTO"));
        granTotal += rs.MontoCampo(QStringLiteral("cpoGRANTOTAL"));
      }
      EXPECT_EQ(fila.subTotal, esperadas.subTotal);
      EXPECT_EQ(fila.impuestoTotal, esperadas.impuestoTotal);
      EXPECT_EQ(granTotal, esperadas.total);
    }

    // The pre-entry of every purchase balances once the run has taken its
    // lines' rounding to the cent, and books what the supplier is owed.
    sql(QStringLiteral("UPDATE Compras SET TipoHechoEconomicoCompra = 'CM', SubTipoHechoEconomicoCompra = 'DEF'"));
    typePreAsiento periodo;
    periodo.idCompania = QStringLiteral("DEF");
    periodo.InstanciaDB = QStringLiteral("PRUEBA");
    periodo.Anno = 2026;
    periodo.Mes = 3;
    periodo.Quincena = 1;
    GeneradorPreAsientos g(db_, periodo);
    qint32 asiento = 0;
    ASSERT_TRUE(g.AgregarDocumentosCompra(asiento)) << g.Motivo().toStdString();
    EXPECT_EQ(asiento, static_cast<qint32>(compras.size()));
    ASSERT_TRUE(g.AjustarDecimales()) << g.Motivo().toStdString();
    EXPECT_TRUE(g.AsientosDescuadrados().isEmpty());
    std::map<qint32, std::pair<Monto, Monto>> lados;
    std::vector<Monto> pagables;
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT NumeroAsiento, DireccionFlujo, EsReverso, TotalMonto, "
                                                "idTipoHecho FROM PreAsientosContablesDetalleAsientos WHERE "
                                                "idCompania = 'DEF' ORDER BY NumeroAsiento, NumeroSubAsiento"),
                                 {}));
    for (; !rs.Eof(); rs.MoveNext()) {
      const Monto m = clsRecordset::MontoDe(rs.Valor(3));
      auto& l = lados[rs.Valor(0).toInt()];
      ((rs.Valor(1).toInt() == 0) != (rs.Valor(2).toInt() != 0) ? l.first : l.second) += m;
      if (rs.Valor(4).toString() == QStringLiteral("CXPP")) pagables.push_back(m);
    }
    ASSERT_EQ(lados.size(), compras.size());
    for (const auto& [numero, lado] : lados)
      EXPECT_EQ(lado.first.toStringFijo(), lado.second.toStringFijo()) << "entry " << numero;
    ASSERT_EQ(pagables.size(), compras.size());
    for (size_t i = 0; i < compras.size(); ++i) EXPECT_EQ(pagables[i], compras[i].second.total.redondear(2)) << i;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CompraDeEntradaConCargos);
