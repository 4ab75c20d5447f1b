// Returns of a sale with a line of each tax class its country has (and an
// exempt one), discounts on lines and on the total, in a company of each of
// the five countries with the rates its first-company wizard gives it,
// charged and returned through the controller and the real posting on each
// engine: returns of some lines, of part of a line, of one unit at a time,
// then of what is left, and a whole return. Each return gives back each
// class as the sale charged it for the lines returned (its share of the
// discount on the total taken), the classes of all the returns of a sale
// end on exactly the sale's, none gives back more of a class than the sale
// has left of it, and each return's header, rows, printed classes and
// payment add up. A failure at each step of a return's posting leaves
// nothing, and the return posted afterwards is the same.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "../venta/FalsosVenta.h"
#include "CajeroExacto.h"
#include "ImpuestosDelPais.h"
#include "MensajesGuionados.h"
#include "PruebaPosteo.h"
#include "cobros/IVentanasCobro.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "sedes/SedesCliente.h"
#include "taxes/CamposReporteImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace clases_devolucion {
namespace {

Monto Cifra(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
Monto AlCentimo(const Monto& m) { return *m.redondearComprobado(2); }
Monto Absoluto(const Monto& m) { return m.esNegativo() ? Monto() - m : m; }

// A line of the sale: its item (one line an item), class (-1 exempt),
// units, unit price and unit discount.
struct Linea {
  const char* item;
  qint32 clase;
  const char* cantidad;
  const char* precio;
  const char* descuento;
};

// A return: the units it gives back of each item (an item not named stays
// out); `resto` gives back all the sale has left.
struct Devolucion {
  std::map<QString, const char*> unidades;
  bool resto = false;
};

// A tax row (or the sum of some): base, exempt amount and tax, each with
// its rounding; the lines' own amounts of the tax.
struct Clase {
  TasaImpuesto alicuota;
  Monto base, exento, impuesto;
};

class ClasesDevolucion : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("W"));
    unidad(QStringLiteral("W"), QStringLiteral("UND"), true);
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("W"), QStringLiteral("UND"),
               QStringLiteral("1000"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'X', 'Y', 'W') AND "
                       "idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
    posteo_ = posteo(db_);
    PrestarServicio<IPosteoVenta>(posteo_.get());
    PrestarServicio<ServiciosValidacionVenta>(&servicios_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
    PrestarServicio<IVentanasCobro>(&cajero_);
    entorno_->conceder({176, 174, 409, 458, 610, 20059});
  }
  void TearDown() override {
    venta_.reset();
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  void registrar(const QString& pais) {
    sql(QStringLiteral("DELETE FROM Impuestos"));
    sql(QStringLiteral("DELETE FROM Correlativo WHERE Serie <> 'DEF'"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
  }
  void nuevaVenta() {
    venta_ = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    venta_->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
  }
  bool validar() {
    PagosVenta pagos;
    bool agregar = true, contado = true, adelantado = false, preguntar = false;
    return venta_->ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false);
  }

  // The sale of `lineas` the country has a class for, with `descuento` off
  // its total, charged in cash. Its key.
  qint32 vender(const std::vector<Linea>& lineas, const char* descuento, const std::map<qint32, TasaImpuesto>& tasas) {
    nuevaVenta();
    vendidos_.clear();
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    venta_->Encabezado(e);
    for (const Linea& r : lineas) {
      if (r.clase >= 0 && !tasas.count(r.clase)) continue;
      LineaVenta v = linea(r.item, r.cantidad);
      v.PrecioUnitario = Cifra(r.precio);
      v.DescuentoUnitario = Cifra(r.descuento);
      v.Exento = r.clase < 0;
      v.ClaseI = r.clase < 0 ? 0 : r.clase;
      v.CalcularTotales();
      bool condensar = false;
      venta_->Renglones().AgregarLinea(v, condensar);
      vendidos_.insert(v.idItem);
    }
    venta_->DescuentoGlobal(Cifra(descuento));
    if (!validar()) return 0;
    return venta_->Encabezado().idVenta;
  }

  // Sale `id` opened as a return of what `d` names, as the return window
  // prepares it: the lines it keeps out removed, those given back in part
  // edited to the units returned. False when it could not be prepared.
  bool preparar(qint32 id, const Devolucion& d) {
    nuevaVenta();
    if (!venta_->Abrir(id, false)) return false;
    bool agregar = false, pd = false;
    PagosVenta pagos;
    Monto descuento = venta_->DescuentoGlobal();
    if (!venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos)) return false;
    venta_->DescuentoGlobal(descuento);
    clsRenglonFactura& r = venta_->Renglones();
    if (!d.resto)
      for (qint32 i = r.Renglones(); i >= 1; --i) {
        const LineaVenta& l = r.Linea(i);
        if (l.Quitado) continue;
        const auto it = d.unidades.find(l.idItem);
        if (it == d.unidades.end()) {
          if (!r.EliminarItem(i)) return false;
          continue;
        }
        const Monto unidades = Cifra(it->second);
        if (unidades < Absoluto(l.Cant) && !r.EditarCantidad(i, Monto() - unidades)) return false;
      }
    venta_->DescuentoGlobal(descuento);
    return venta_->EsDevolucion();
  }

  Monto columna(const char* c, qint32 id) {
    return *Monto::leerInvariante(
        valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(c)).arg(id)).toString());
  }
  Monto pagado(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Monto FROM PagosPrueba WHERE idVenta = %1").arg(id)));
    Monto t;
    while (q.next()) t += *Monto::desdeVariant(q.value(0));
    return t;
  }

  // The stored tax rows of a document, by tax, with their rounding.
  std::map<QString, Clase> filas(qint32 id) {
    std::map<QString, Clase> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto, Alicuota, BaseImponible, RedBI, Exento, RedExento, "
                                      "Impuesto, RedImpuesto FROM Ventas_Impuestos WHERE idVenta = %1")
                           .arg(id)));
    const auto m = [&q](int i) { return *Monto::desdeVariant(q.value(i)); };
    while (q.next())
      r[q.value(0).toString()] = {*TasaImpuesto::desdeVariant(q.value(1)), m(2) + m(3), m(4) + m(5), m(6) + m(7)};
    return r;
  }
  // What the lines of a document carry of each tax, their own discounts
  // taken: base and exempt amount.
  std::map<QString, Clase> lineasPorImpuesto(qint32 id) {
    std::map<QString, Clase> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT I.idImpuesto, I.BaseImponible, I.Exento FROM "
                                      "MovimientoInventario_Impuestos_A I INNER JOIN MovimientoInventario_A M ON "
                                      "M.idMovimientoInventario = I.idMovimientoInventario WHERE M.idVenta = %1 AND "
                                      "M.Quitado = 0")
                           .arg(id)));
    while (q.next()) {
      Clase& c = r[q.value(0).toString()];
      c.base += *Monto::desdeVariant(q.value(1));
      c.exento += *Monto::desdeVariant(q.value(2));
    }
    return r;
  }

  // The taxes the document prints, as its route reads the stored sale.
  std::vector<Monto> impresos(qint32 id, Monto* total) {
    clsRegistroVenta leida(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    EXPECT_TRUE(leida.Abrir(id, false));
    auto* lineas = dynamic_cast<ImpuestoLineasMotor*>(&leida.Renglones().IVARenglon());
    EXPECT_NE(lineas, nullptr);
    std::vector<Monto> r;
    if (!lineas) return r;
    OpcionesCamposReporte o;
    o.incluirRedondeo = true;
    std::map<QString, QVariant> columnas;
    for (const auto& [alias, v] : CamposReporteImpuestos::Columnas(lineas->Motor(), nullptr, o)) columnas[alias] = v;
    for (int n = 1;; ++n) {
      const auto it = columnas.find(QStringLiteral("cpoIMPUESTO_IMP_%1").arg(n, 3, 10, QLatin1Char('0')));
      if (it == columnas.end()) break;
      r.push_back(it->second.value<Monto>());
    }
    *total = columnas[QStringLiteral("cpoIMPUESTO_TOTALGENERAL")].value<Monto>();
    std::sort(r.begin(), r.end());
    return r;
  }

  // What the window showed, what the header, the rows, the printed
  // classes and the cash say of document `id`: all the same, all adding up.
  void cuadra(qint32 id, const Monto& impuesto, const Monto& total) {
    EXPECT_EQ(columna("Impuestos", id), impuesto);
    EXPECT_EQ(columna("GranTotal", id), total);
    EXPECT_EQ(columna("Neto", id) + impuesto, total);
    EXPECT_EQ(columna("SubTotal", id) - columna("Descuentos", id) - columna("OtroDescuento", id), columna("Neto", id));
    EXPECT_EQ(pagado(id), total);
    Monto neto, tax;
    std::vector<Monto> guardadas;
    for (const auto& [idImpuesto, f] : filas(id)) {
      neto += f.base + f.exento;
      tax += f.impuesto;
      guardadas.push_back(f.impuesto);
      EXPECT_EQ(AlCentimo(f.base), f.base) << idImpuesto.toStdString();
      EXPECT_EQ(AlCentimo(f.impuesto), f.impuesto) << idImpuesto.toStdString();
    }
    EXPECT_EQ(neto, columna("Neto", id));
    EXPECT_EQ(tax, impuesto);
    std::sort(guardadas.begin(), guardadas.end());
    Monto totalImpreso;
    EXPECT_EQ(impresos(id, &totalImpreso), guardadas);
    EXPECT_EQ(totalImpreso, total);
  }

  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
  std::unique_ptr<PosteoVenta> posteo_;
  ServiciosValidacionFalsos servicios_;
  DialogosFalsos dialogos_;
  CajeroExacto cajero_;
  VentanaGrabadora ventana_;
  std::unique_ptr<clsRegistroVenta> venta_;
  // The items of the last sale.
  std::set<QString> vendidos_;
};

// The till of the trial (two lines of the general class, one of each
// other class, an exempt one, a discount on two lines and 0,37 off the
// total) and a sale whose lines' taxes end on half cents, returned in
// several ways; a sale of nine units of 0,10 beside one of 20,00, returned
// a unit at a time. After each return: its figures add up, each class it
// gives back is the share of the sale's class its lines carry (to a cent,
// its own base at its rate), one it gives back the last lines of is exactly
// what the sale had left of it, and no class has given back more than the
// sale charged. After the last, every class is given back exactly.
TEST_P(ClasesDevolucion, CadaClaseDevuelveLoQueLaVentaCobro) {
  const std::vector<Linea> delTicket{{"X", 0, "3", "12.35", "0.35"},
                                     {"Y", 0, "1", "8.45", "0"},
                                     {"N", 1, "1", "8.99", "0"},
                                     {"A", 2, "2", "4.45", "0.05"},
                                     {"W", -1, "1", "3.50", "0"}};
  const std::vector<Linea> mediosCentimos{{"X", 0, "3", "0.50", "0"},
                                          {"Y", 2, "3", "0.10", "0"},
                                          {"N", 1, "1", "0.50", "0"},
                                          {"W", -1, "1", "0.25", "0"}};
  const std::vector<Linea> decimos{{"X", 0, "9", "0.10", "0"}, {"N", 1, "1", "20", "0"}};
  std::vector<Devolucion> unoAUno(9, Devolucion{{{QStringLiteral("X"), "1"}}});
  unoAUno.push_back({{}, true});
  const struct Caso {
    const char* nombre;
    const std::vector<Linea>& lineas;
    const char* descuento;
    std::vector<Devolucion> devoluciones;
  } casos[] = {
      {"las dos lineas de la clase general, luego el resto",
       delTicket,
       "0.37",
       {{{{QStringLiteral("X"), "3"}, {QStringLiteral("Y"), "1"}}}, {{}, true}}},
      {"cada linea gravada, luego el resto",
       delTicket,
       "0.37",
       {{{{QStringLiteral("X"), "3"}}},
        {{{QStringLiteral("Y"), "1"}}},
        {{{QStringLiteral("N"), "1"}}},
        {{{QStringLiteral("A"), "2"}}},
        {{}, true}}},
      {"parte de dos lineas, luego el resto",
       delTicket,
       "0.37",
       {{{{QStringLiteral("X"), "1"}, {QStringLiteral("A"), "1"}, {QStringLiteral("W"), "1"}}}, {{}, true}}},
      {"toda la venta", delTicket, "0.37", {{{}, true}}},
      {"medios centimos, una unidad y luego el resto",
       mediosCentimos,
       "0.03",
       {{{{QStringLiteral("X"), "1"}, {QStringLiteral("Y"), "1"}}},
        {{{QStringLiteral("X"), "1"}, {QStringLiteral("Y"), "1"}}},
        {{}, true}}},
      {"una unidad cada vez", decimos, "0", unoAUno},
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      cajero_.mostrados.clear();
      const qint32 id = vender(c.lineas, c.descuento, tasas);
      ASSERT_GT(id, 0);
      const std::map<QString, Clase> venta = filas(id);
      // What the sale has left of each class and of its lines.
      std::map<QString, Clase> queda = venta, lineasQuedan = lineasPorImpuesto(id);
      Monto devuelto, descuentoDevuelto;
      for (size_t k = 0; k < c.devoluciones.size(); ++k) {
        SCOPED_TRACE("devolucion " + std::to_string(k + 1));
        // A return of lines of a class the country has none of.
        const Devolucion& d = c.devoluciones[k];
        bool alguna = d.resto;
        for (const auto& [item, unidades] : d.unidades) alguna = alguna || vendidos_.count(item);
        if (!alguna) continue;
        ASSERT_TRUE(preparar(id, c.devoluciones[k]));
        const TotalesVenta pantalla = TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar());
        ASSERT_TRUE(validar());
        const qint32 nota = venta_->Encabezado().idVenta;
        ASSERT_GT(nota, id);
        ASSERT_FALSE(cajero_.mostrados.empty());
        EXPECT_EQ(cajero_.mostrados.back(), pantalla.Total);
        cuadra(nota, pantalla.Impuesto, pantalla.Total);
        devuelto += columna("GranTotal", nota);
        descuentoDevuelto += columna("OtroDescuento", nota);
        const std::map<QString, Clase> lineasNota = lineasPorImpuesto(nota);
        for (const auto& [idImpuesto, f] : filas(nota)) {
          SCOPED_TRACE(idImpuesto.toStdString());
          ASSERT_TRUE(queda.count(idImpuesto));
          Clase& q = queda[idImpuesto];
          const Clase l = lineasNota.count(idImpuesto) ? lineasNota.at(idImpuesto) : Clase{};
          Clase& lq = lineasQuedan[idImpuesto];
          EXPECT_FALSE(Monto() < f.base || Monto() < f.exento || Monto() < f.impuesto);
          const auto cerca = [](const Monto& a, const Monto& b) { return Absoluto(a - b) <= Cifra("0.01"); };
          // The last lines of the class: what the sale had left of it. A
          // part: the share its lines carry of the base left, to a cent,
          // taxed at the class's rate, but never more tax than is left; a
          // first return's tax is the share of the class's tax.
          if (!l.base.esCero() && Absoluto(l.base) == lq.base) {
            EXPECT_EQ(f.base, Monto() - q.base);
            EXPECT_EQ(f.impuesto, Monto() - q.impuesto);
          } else if (!l.base.esCero()) {
            EXPECT_TRUE(cerca(Absoluto(f.base), q.base * Absoluto(l.base) / lq.base))
                << f.base.toString().toStdString() << " of " << q.base.toString().toStdString();
            const Monto propio = AlCentimo(*f.alicuota.aplicar(f.base));
            EXPECT_EQ(f.impuesto, Absoluto(propio) <= q.impuesto ? propio : Monto() - q.impuesto)
                << f.impuesto.toString().toStdString() << " of " << q.impuesto.toString().toStdString();
            if (k == 0)
              EXPECT_TRUE(cerca(Absoluto(f.impuesto), q.impuesto * Absoluto(l.base) / lq.base))
                  << f.impuesto.toString().toStdString() << " of " << q.impuesto.toString().toStdString();
          }
          if (!l.exento.esCero() && Absoluto(l.exento) == lq.exento)
            EXPECT_EQ(f.exento, Monto() - q.exento);
          else if (!l.exento.esCero())
            EXPECT_TRUE(cerca(Absoluto(f.exento), q.exento * Absoluto(l.exento) / lq.exento));
          q.base += f.base;
          q.exento += f.exento;
          q.impuesto += f.impuesto;
          lq.base += l.base;
          lq.exento += l.exento;
          // Never more than the sale charged.
          EXPECT_FALSE(q.base.esNegativo() || q.exento.esNegativo() || q.impuesto.esNegativo())
              << q.impuesto.toString().toStdString();
        }
      }
      // Every return together gives back the sale, class by class.
      for (const auto& [idImpuesto, q] : queda) {
        SCOPED_TRACE(idImpuesto.toStdString());
        EXPECT_EQ(q.base, Monto());
        EXPECT_EQ(q.exento, Monto());
        EXPECT_EQ(q.impuesto, Monto());
      }
      EXPECT_EQ(devuelto, Monto() - columna("GranTotal", id));
      EXPECT_EQ(descuentoDevuelto, Monto() - columna("OtroDescuento", id));
    }
  }
}

// A return of the lines of the general class and part of another, with a
// share of the discount on the total, whose posting fails at each step in
// turn: nothing of it is stored, the sale keeps all it had to return, and
// the return posted afterwards gives back the same classes.
TEST_P(ClasesDevolucion, UnaFallaEnCadaPasoNoDejaNadaYLaDevolucionEsLaMisma) {
  // The failures are told; nothing waits for an answer.
  MensajesGuionados mensajes;
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    const qint32 id = vender({{"X", 0, "3", "12.35", "0.35"},
                              {"Y", 0, "1", "8.45", "0"},
                              {"N", 1, "2", "8.99", "0"},
                              {"W", -1, "1", "3.50", "0"}},
                             "0.37", tasas);
    ASSERT_GT(id, 0);
    const Devolucion d{{{QStringLiteral("X"), "3"}, {QStringLiteral("Y"), "1"}, {QStringLiteral("N"), "1"}}};
    const QString antes = todo();
    for (const PosteoVenta::Paso falla : {PosteoVenta::Paso::Inventario, PosteoVenta::Paso::Encabezado,
                                          PosteoVenta::Paso::Pagos, PosteoVenta::Paso::Renglones,
                                          PosteoVenta::Paso::Impuestos, PosteoVenta::Paso::Sello}) {
      SCOPED_TRACE(PosteoVenta::NombrePaso(falla).toStdString());
      ASSERT_TRUE(preparar(id, d));
      posteo_->AlPaso = [falla](PosteoVenta::Paso p) { return p != falla; };
      EXPECT_FALSE(validar());
      posteo_->AlPaso = nullptr;
      EXPECT_EQ(todo(), antes);
    }
    ASSERT_TRUE(preparar(id, d));
    const TotalesVenta pantalla = TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar());
    ASSERT_TRUE(validar());
    const qint32 nota = venta_->Encabezado().idVenta;
    ASSERT_GT(nota, id);
    cuadra(nota, pantalla.Impuesto, pantalla.Total);
    // The general class's lines all went back: its whole class.
    const std::map<QString, Clase> venta = filas(id), devuelta = filas(nota);
    for (const auto& [idImpuesto, f] : devuelta) {
      SCOPED_TRACE(idImpuesto.toStdString());
      if (f.alicuota != tasas.at(0)) continue;
      EXPECT_EQ(f.base, Monto() - venta.at(idImpuesto).base);
      EXPECT_EQ(f.impuesto, Monto() - venta.at(idImpuesto).impuesto);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ClasesDevolucion);

}  // namespace clases_devolucion
