// The fiscal books as they print, in a company of each of the five
// countries with its wizard's rates, on each engine: sales posted as a till
// posts them (a discount on two lines and on the total, amounts that end on
// half cents, taxes that end in parts of a cent), a credit note of part of
// one and of the whole of another, purchases with and without a right to
// fiscal credit and a purchase credit note. Each line of each design of the
// sales book and of the purchases book adds across to its total, each total
// (the summary's too) is the sum of the lines printed above it, a
// document's lines add up to what the document printed, and the VAT return
// of the month prints what both books print.
#include <map>

#include "ImpuestosDelPais.h"
#include "PaisDePrueba.h"
#include "PruebaCuadreVentas.h"
#include "engine/CatalogoLanzador.h"
#include "companias/FormatoNumeroDocumento.h"
#include "formato/FormatoValores.h"

namespace cuadre_prueba {
namespace {

Monto Cifra(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Each sale of the fixture with a discount on the unit price.
LineaVenta ConDescuento(LineaVenta l, const char* descuento) {
  l.DescuentoUnitario = Cifra(descuento);
  l.CalcularTotales();
  return l;
}

// An amount as a design prints it (nothing printed is nothing).
Monto Leido(const QString& texto) { return texto.trimmed().isEmpty() ? Monto() : MontoImpreso(texto); }
QString Cent(const Monto& m) { return FormatoValores::formatear(m, QStringLiteral("#,##0.00")); }

// A book design: the controls of its lines (the total and the columns that
// add to it), those of its footer, and the document number columns of a
// design that prints one line a tax row.
struct DisenoLibro {
  const char* nombre;
  const char* diseno;
  int respuesta;  // to "Seleccionar tipo de libro fiscal"
  const char* total;
  std::vector<const char*> partes;
  const char* pieTotal;
  std::vector<const char*> piePartes;
  std::vector<const char*> numeros;
  // Columns the line's total takes away (a discount on the total), and
  // their footers.
  std::vector<const char*> restas{};
  std::vector<const char*> pieRestas{};
};

const DisenoLibro kLibrosVentas[] = {
    {"sin agrupar, letras grandes",
     "arpt1FiscalLibroDeVentas",
     1,
     "fldcpoGRANTOTAL",
     {"fldcpoEXENTO", "fldcpoBASEIMPONIBLE", "fldcpoIMPUESTO"},
     "fldTotcpoGRANTOTAL",
     {"fldTotcpoEXENTO", "fldTotcpoBASEIMPONIBLE", "fldTotcpoIMPUESTO"},
     {"fldcpoNUMEROFACTURA", "fldcpoNUMERONC"}},
    {"sin agrupar, letras pequeñas",
     "arpt1FiscalLibroDeVentas1_2",
     2,
     "fldcpoGRANTOTAL",
     {"fldcpoEXENTO", "fldcpoBASEIMPONIBLEcn", "fldcpoBASEIMPONIBLEnc", "fldcpoIMPUESTOcn", "fldcpoIMPUESTOnc"},
     "fldTotcpoGRANTOTAL",
     {"fldTotcpoEXENTO", "fldTotcpoBASEIMPONIBLEcn", "fldTotcpoBASEIMPONIBLEnc", "fldTotcpoIMPUESTOcn",
      "fldTotcpoIMPUESTOnc"},
     {"fldcpoNUMEROFACTURA", "fldcpoNUMERONC"}},
    {"agrupado, letras grandes",
     "arpt1FiscalLibroDeVentas2",
     3,
     "txtGranTotal",
     {"txtExento", "txtBaseImponible", "txtImpuesto"},
     "fldTotcpoGRANTOTAL",
     {"fldTotcpoEXENTO", "fldTotcpoBASEIMPONIBLE", "fldTotcpoIMPUESTO"},
     {}},
    {"agrupado, letras pequeñas",
     "arpt1FiscalLibroDeVentas2_2",
     4,
     "txtGranTotal",
     {"txtExento", "txtcpoBIC", "txtcpoBIN", "txtcpoIC", "txtcpoIN"},
     "fldTotcpoGRANTOTAL",
     {"fldTotcpoEXENTO", "fldTotcpoBASEIMPONIBLEcn", "fldTotcpoBASEIMPONIBLEnc", "fldTotcpoIMPUESTOcn",
      "fldTotcpoIMPUESTOnc"},
     {}},
};

const DisenoLibro kLibroCompras = {"compras",
                                   "arpt1FiscalLibroDeComprasComprobanteImportacion",
                                   0,
                                   "fldcpoGRANTOTAL",
                                   {"fldcpoSDCF", "fldcpoBASEIMPONIBLE", "fldcpoIMPUESTO"},
                                   "fldTotcpoGRANTOTAL",
                                   {"fldTotcpoSDCF", "fldTotcpoBASEIMPONIBLE", "fldTotcpoIMPUESTO"},
                                   {"fldcpoNUMEROFACTURA", "fldcpoNUMERONC"}};

class CuadreLibros : public PruebaCuadreVentas {
 protected:
  // A new shop of the country: nothing sold or bought before, its wizard's
  // rates, the return of the month before declared.
  void Pais(const QString& codigo) {
    for (const char* t : {"Documentos", "MovimientoInventario_Impuestos_A", "MovimientoInventario_A",
                          "Ventas_Impuestos", "MovimientoCaja", "MovimientoCuenta", "PagosPrueba", "Ventas",
                          "Compras_Impuestos", "Compras", "DeclaracionIVA", "Impuestos"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // One shop changing country: the voucher series of another go.
    sql("DELETE FROM Correlativo WHERE Serie <> 'DEF'");
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, codigo));
    pais_.pais = codigo;
    app.Compania_().Pais = codigo;
    alcance.CompaniaPais = codigo;
    // The report service of the shop, which takes its company as it starts.
    NuevoServicio();
    const QDate mes(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The month dialog gives the month's first and last day.
    dialogos.desde = mes;
    dialogos.hasta = mes.addMonths(1).addDays(-1);
    sql(QStringLiteral("INSERT INTO DeclaracionIVA (idCompania, Periodo, ExcedenteCreditoFiscalPeriodoSiguiente, "
                       "RetencionIVANoAplicado, DatosResidualesIntroducidosManual) VALUES ('DEF', '%1', 0, 0, 0)")
            .arg(mes.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))));
  }
  // A purchase of this month with the country's rate of each class: base
  // of classes 0 and 1 and an exempt amount, its tax to four decimals, as
  // the purchase window keeps them, and a discount on its total; sign -1
  // for a credit note.
  void Comprar(int id, bool credito, const char* base0, const char* base1, const char* exento, int signo = 1,
               const char* descuento = "0") {
    const auto tasas = impuestos_pais::Tasas(pais_.pais);
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, idSedeCompania, Fiscal, "
                       "CreditoFiscal, OrigenCompra, FechaCreacion, FechaFactura, TipoDocumento, Documento) VALUES "
                       "(%1, 'COMPRA', 'P1', 'DEF', 'DEF', 1, %2, 0, '%3', '%3', %4, 'F-%1')")
            .arg(id)
            .arg(credito ? 1 : 0)
            .arg(QDateTime(QDate::currentDate(), QTime(9, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
            .arg(signo < 0 ? 6 : 0));
    Monto total = Cifra(exento) * signo, impuesto;
    bool primero = true;
    for (const auto& [clase, base] : {std::pair{0, base0}, std::pair{1, base1}}) {
      if (!tasas.count(clase) || Cifra(base).esCero()) continue;
      const Monto b = Cifra(base) * signo;
      const Monto i = *tasas.at(clase).aplicar(b);
      const QString idImpuesto =
          valor(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE IndiceClase = %1 AND Activo = 1").arg(clase))
              .toString();
      sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, "
                         "Alicuota, MontoRetencion) VALUES (%1, '%2', %3, %4, %5, %6, 0)")
              .arg(id)
              .arg(idImpuesto, b.toString(), i.toString(), primero ? (Cifra(exento) * signo).toString() : QStringLiteral("0"),
                   tasas.at(clase).aMonto().toString()));
      primero = false;
      total += b + i;
      impuesto += i;
    }
    sql(QStringLiteral("UPDATE Compras SET Impuesto = %1, Total = %2, DescuentoAlTotal = %3 WHERE idCompra = %4")
            .arg(impuesto.toString(), total.toString(), (Cifra(descuento) * signo).toString())
            .arg(id));
  }
  QVariant valor(const QString& consulta) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, consulta)) << consulta.toStdString();
    return rs.Eof() ? QVariant() : rs.Valor(0);
  }

  // What a design printed of each of its lines and of its footer; its
  // lines add across, its footer is the sum of them (and so is the
  // summary's, which prints the footer's names again).
  struct Lineas {
    std::vector<Monto> totales;
    std::vector<std::vector<Monto>> partes;  // by column, then line
    std::vector<Monto> pie;                  // total, then each column
  };
  Lineas Revisar(const DocumentoReporte& d, const DisenoLibro& l) {
    SCOPED_TRACE(l.nombre);
    Lineas r;
    for (const QString& t : Textos(d, QString::fromLatin1(l.total))) r.totales.push_back(Leido(t));
    EXPECT_FALSE(r.totales.empty());
    if (r.totales.empty()) {
      QStringList nombres;
      for (const auto& p : d.paginas)
        for (const auto& e : p.elementos) nombres << e.control + u'=' + e.texto;
      ADD_FAILURE() << nombres.join(u' ').toStdString();
    }
    for (const char* p : l.partes) {
      std::vector<Monto> columna;
      for (const QString& t : Textos(d, QString::fromLatin1(p))) columna.push_back(Leido(t));
      EXPECT_EQ(columna.size(), r.totales.size()) << p;
      if (columna.size() != r.totales.size()) return r;
      r.partes.push_back(columna);
    }
    std::vector<std::vector<Monto>> restas;
    for (const char* p : l.restas) {
      std::vector<Monto> columna;
      for (const QString& t : Textos(d, QString::fromLatin1(p))) columna.push_back(Leido(t));
      EXPECT_EQ(columna.size(), r.totales.size()) << p;
      if (columna.size() != r.totales.size()) return r;
      restas.push_back(columna);
    }
    for (size_t i = 0; i < r.totales.size(); ++i) {
      Monto suma;
      QStringList partes;
      for (const auto& c : r.partes) {
        suma += c[i];
        partes << Cent(c[i]);
      }
      for (const auto& c : restas) {
        suma -= c[i];
        partes << u'-' + Cent(c[i]);
      }
      EXPECT_EQ(Cent(suma), Cent(r.totales[i])) << "line " << i << ": " << partes.join(u'+').toStdString();
    }
    std::vector<const char*> pies{l.pieTotal};
    pies.insert(pies.end(), l.piePartes.begin(), l.piePartes.end());
    for (size_t k = 0; k < pies.size(); ++k) {
      const std::vector<Monto>& columna = k == 0 ? r.totales : r.partes[k - 1];
      Monto suma;
      for (const Monto& m : columna) suma += m;
      const QStringList impresos = Textos(d, QString::fromLatin1(pies[k]));
      EXPECT_FALSE(impresos.isEmpty()) << pies[k];
      for (const QString& t : impresos) EXPECT_EQ(Cent(Leido(t)), Cent(suma)) << pies[k];
      r.pie.push_back(impresos.isEmpty() ? Monto() : Leido(impresos.front()));
    }
    for (size_t k = 0; k < l.pieRestas.size() && k < restas.size(); ++k) {
      Monto suma;
      for (const Monto& m : restas[k]) suma += m;
      const QStringList impresos = Textos(d, QString::fromLatin1(l.pieRestas[k]));
      EXPECT_FALSE(impresos.isEmpty()) << l.pieRestas[k];
      for (const QString& t : impresos) EXPECT_EQ(Cent(Leido(t)), Cent(suma)) << l.pieRestas[k];
    }
    return r;
  }

  // The lines of a design that prints one line a tax row, added by the
  // document whose number they print (in the column of its kind).
  std::map<QString, std::pair<Monto, Monto>> PorDocumento(const DocumentoReporte& d, const DisenoLibro& l,
                                                          const Lineas& r, size_t columnaImpuesto) {
    std::map<QString, std::pair<Monto, Monto>> docs;
    std::vector<QStringList> numeros;
    for (const char* n : l.numeros) numeros.push_back(Textos(d, QString::fromLatin1(n)));
    for (size_t i = 0; i < r.totales.size(); ++i) {
      QString clave;
      for (size_t k = 0; k < numeros.size(); ++k)
        if (i < static_cast<size_t>(numeros[k].size()) && !numeros[k][static_cast<qsizetype>(i)].trimmed().isEmpty())
          clave = QString::number(k) + u'|' + numeros[k][static_cast<qsizetype>(i)].trimmed();
      auto& [total, impuesto] = docs[clave];
      total += r.totales[i];
      impuesto += r.partes[columnaImpuesto][i];
    }
    return docs;
  }

  PaisDePrueba pais_;
};

TEST_P(CuadreLibros, CadaLineaSumaSuTotalCadaTotalSusLineasYCadaDocumentoLoQueImprimio) {
  app.Compania_().RIF = QStringLiteral("J-12345678-9");
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('P1', 'PROVEEDOR', 'J-1')");
  for (const QString& codigo : impuestos_pais::Paises()) {
    SCOPED_TRACE(codigo.toStdString());
    Pais(codigo);
    if (HasFatalFailure()) return;

    // Two lines at 10 % off (half cents each), three of Y and one exempt
    // line, with 0,37 off the total; one X of the first line given back.
    const qint32 s1 = Vender("V1", {ConDescuento(Renglon("X", "1", "3.95"), "0.395"),
                                    ConDescuento(Renglon("X", "1", "4.45"), "0.445"), Renglon("Y", "3", "1.33"),
                                    Renglon("A", "1", "2.505")},
                             "0.37");
    ASSERT_GT(s1, 0);
    ASSERT_GT(Devolver(s1, {{QStringLiteral("X"), "1"}}), 0);
    // Two sales whose tax ends in a part of a cent.
    ASSERT_GT(Vender("V2", {Renglon("X", "1", "3.48")}), 0);
    ASSERT_GT(Vender("V2", {Renglon("X", "1", "3.48")}), 0);
    // 0,50 off the total of two classes, given back whole.
    const qint32 s4 = Vender("V1", {Renglon("Y", "3", "1.33"), Renglon("X", "1", "9.99")}, "0.50");
    ASSERT_GT(s4, 0);
    ASSERT_GT(Devolver(s4), 0);
    // Purchases of the month: with credit, without it, a credit note.
    Comprar(1, true, "10.005", "3.335", "1.125");
    Comprar(2, false, "7.775", "2.225", "0.505");
    Comprar(3, true, "4.445", "0", "0", -1);

    // What each document printed, by the number column of its kind.
    std::map<QString, std::pair<Monto, Monto>> documentos;
    {
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT D.Tipo, D.PrefijoNumero, D.Numero, V.GranTotal, V.Impuestos "
                                                 "FROM Documentos D INNER JOIN Ventas V ON D.idVenta = V.idVenta")));
      for (; !rs.Eof(); rs.MoveNext()) {
        const QString numero = FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")),
                                                             rs.Texto(QStringLiteral("Numero")), codigo);
        documentos[QString::number(rs.Entero(QStringLiteral("Tipo")) == 6 ? 1 : 0) + u'|' + numero] = {
            rs.MontoCampo(QStringLiteral("GranTotal")).redondear(2),
            rs.MontoCampo(QStringLiteral("Impuestos")).redondear(2)};
      }
    }
    ASSERT_EQ(documentos.size(), 6u);

    Lineas ventas;
    for (const DisenoLibro& l : kLibrosVentas) {
      SCOPED_TRACE(l.nombre);
      // The design, then every customer.
      consultas_prueba::OpcionesGuionadas::respuestas = {l.respuesta, 1};
      const std::optional<DocumentoReporte> d =
          Imprimir(38, {QString::fromLatin1(l.diseno), QStringLiteral("arpt1SUBResumenFiscalVentas")});
      ASSERT_TRUE(d);
      const Lineas r = Revisar(*d, l);
      if (HasFailure()) return;
      if (l.numeros.empty()) continue;
      // The book's lines of each document add up to what it printed, its
      // tax too.
      const std::map<QString, std::pair<Monto, Monto>> libro =
          PorDocumento(*d, l, r, l.partes.size() == 3 ? 2 : 3);
      for (const auto& [clave, figuras] : documentos) {
        SCOPED_TRACE(clave.toStdString());
        QStringList impresos;
        for (const auto& [k, v] : libro) impresos << k;
        ASSERT_TRUE(libro.count(clave)) << impresos.join(u' ').toStdString();
        EXPECT_EQ(Cent(libro.at(clave).first), Cent(figuras.first));
        if (l.partes.size() == 3) EXPECT_EQ(Cent(libro.at(clave).second), Cent(figuras.second));
      }
      EXPECT_EQ(libro.size(), documentos.size());
      if (l.respuesta == 1) ventas = r;
    }

    const std::optional<DocumentoReporte> compras =
        Imprimir(37, {EleccionDisenoReporte::DisenoFijo(37), QStringLiteral("arpt1SUBResumenFiscalVentas")});
    ASSERT_TRUE(compras);
    const Lineas c = Revisar(*compras, kLibroCompras);
    if (HasFailure()) return;
    // Each purchase's lines add up to its total, to the cent.
    std::map<QString, std::pair<Monto, Monto>> porCompra = PorDocumento(*compras, kLibroCompras, c, 0);
    for (int id = 1; id <= 3; ++id) {
      const QString clave = QString::number(id == 3 ? 1 : 0) + QStringLiteral("|F-") + QString::number(id);
      SCOPED_TRACE(clave.toStdString());
      ASSERT_TRUE(porCompra.count(clave));
      EXPECT_EQ(Cent(porCompra.at(clave).first),
                Cent(clsRecordset::MontoDe(valor(QStringLiteral("SELECT Total FROM Compras WHERE idCompra = %1").arg(id)))));
    }

    // The return of the month prints what the books print.
    const std::optional<DocumentoReporte> iva = Imprimir(123);
    ASSERT_TRUE(iva);
    const auto uno = [&](const char* campo) {
      const QStringList t = Textos(*iva, QStringLiteral("fld") + QLatin1String(campo));
      EXPECT_EQ(t.size(), 1) << campo;
      return t.isEmpty() ? Monto::desdeDiezmilesimas(-1) : Leido(t.front());
    };
    const auto clases = [&](const char* prefijo) {
      Monto s;
      for (const char* c : {"General", "Reducida", "Lujo"}) s += uno((QByteArray(prefijo) + c).constData());
      return s;
    };
    EXPECT_EQ(Cent(uno("cpoTotalVentasInternasExentas")), Cent(ventas.pie[1]));
    EXPECT_EQ(Cent(clases("diBI_")), Cent(ventas.pie[2]));
    EXPECT_EQ(Cent(clases("diI_")), Cent(ventas.pie[3]));
    EXPECT_EQ(Cent(uno("cpoTotalComprasExentasOSDCF")), Cent(c.pie[1]));
    EXPECT_EQ(Cent(clases("ciBI_") + clases("ceBI_")), Cent(c.pie[2]));
    EXPECT_EQ(Cent(clases("ciI_") + clases("ceI_")), Cent(c.pie[3]));
    // Every purchase of the shop is internal: the return prints them on
    // its lines of internal purchases, none on those of imports.
    const auto alLado = [&](const QString& rotulo) {
      for (const auto& p : iva->paginas)
        for (const auto& e : p.elementos)
          if (e.texto == rotulo)
            for (const auto& f : p.elementos)
              if (f.control.startsWith(QLatin1String("fld")) && qAbs(f.caja.top() - e.caja.top()) < 0.5)
                return Leido(f.texto);
      ADD_FAILURE() << rotulo.toStdString();
      return Monto();
    };
    // The return's lines name the rate in the country's words.
    const QString tasa = codigo == u"VE"                   ? QStringLiteral("alícuota")
                         : codigo == u"DO" || codigo == u"MX" ? QStringLiteral("tasa")
                                                              : QStringLiteral("tarifa");
    EXPECT_FALSE(alLado(QStringLiteral("Compras internas gravadas por ") + tasa + QStringLiteral(" general: base imponible")).esCero());
    EXPECT_TRUE(alLado(QStringLiteral("Importaciones gravadas por ") + tasa + QStringLiteral(" general: base imponible")).esCero());
  }
}

// A purchase with a discount on its total, of every class (exempt, two
// rates), its credit note and a purchase without a right to credit, in each
// country: every line of the purchases book adds across to its total, the
// discount on the total once on its document's first line; a document's
// lines add up to what it owes (its total less that discount), the tax the
// supplier charged untouched; the footers add the lines and the VAT
// return's purchase lines are the book's.
TEST_P(CuadreLibros, UnaCompraConDescuentoAlTotalSumaEnElLibroLoQueSeDebe) {
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('P1', 'PROVEEDOR', 'J-1')");
  DisenoLibro libro = kLibroCompras;
  libro.restas = {"fldcpoDESCUENTO"};
  libro.pieRestas = {"fldTotcpoDESCUENTO"};
  for (const QString& codigo : impuestos_pais::Paises()) {
    SCOPED_TRACE(codigo.toStdString());
    Pais(codigo);
    if (HasFatalFailure()) return;
    Comprar(1, true, "100", "50", "10", 1, "10");
    Comprar(2, true, "100", "50", "10", -1, "10");
    Comprar(3, false, "20", "0", "5", 1, "2.5");

    const std::optional<DocumentoReporte> compras =
        Imprimir(37, {EleccionDisenoReporte::DisenoFijo(37), QStringLiteral("arpt1SUBResumenFiscalVentas")});
    ASSERT_TRUE(compras);
    const Lineas c = Revisar(*compras, libro);
    if (HasFailure()) return;
    const QStringList descuentos = Textos(*compras, QStringLiteral("fldcpoDESCUENTO"));
    // Each document's lines: what it owes, and its tax as invoiced.
    std::map<QString, std::pair<Monto, Monto>> porCompra = PorDocumento(*compras, libro, c, 2);
    Monto descuentoLibro;
    for (const QString& t : descuentos) descuentoLibro += Leido(t);
    EXPECT_EQ(Cent(descuentoLibro), Cent(Cifra("2.5")));
    for (int id = 1; id <= 3; ++id) {
      const QString clave = QString::number(id == 2 ? 1 : 0) + QStringLiteral("|F-") + QString::number(id);
      SCOPED_TRACE(clave.toStdString());
      ASSERT_TRUE(porCompra.count(clave));
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Total, DescuentoAlTotal, Impuesto, CreditoFiscal FROM Compras "
                                                 "WHERE idCompra = %1")
                                      .arg(id)));
      EXPECT_EQ(Cent(porCompra.at(clave).first),
                Cent(rs.MontoCampo(QStringLiteral("Total")) - rs.MontoCampo(QStringLiteral("DescuentoAlTotal"))));
      if (rs.Entero(QStringLiteral("CreditoFiscal")) != 0)
        EXPECT_EQ(Cent(porCompra.at(clave).second), Cent(rs.MontoCampo(QStringLiteral("Impuesto"))));
    }

    // The return's purchases are what the book prints.
    const std::optional<DocumentoReporte> iva = Imprimir(123);
    ASSERT_TRUE(iva);
    const auto uno = [&](const char* campo) {
      const QStringList t = Textos(*iva, QStringLiteral("fld") + QLatin1String(campo));
      EXPECT_EQ(t.size(), 1) << campo;
      return t.isEmpty() ? Monto::desdeDiezmilesimas(-1) : Leido(t.front());
    };
    Monto bases, impuestos;
    for (const char* k : {"General", "Reducida", "Lujo"}) {
      bases += uno((QByteArray("ciBI_") + k).constData()) + uno((QByteArray("ceBI_") + k).constData());
      impuestos += uno((QByteArray("ciI_") + k).constData()) + uno((QByteArray("ceI_") + k).constData());
    }
    EXPECT_EQ(Cent(uno("cpoTotalComprasExentasOSDCF")), Cent(c.pie[1]));
    EXPECT_EQ(Cent(bases), Cent(c.pie[2]));
    EXPECT_EQ(Cent(impuestos), Cent(c.pie[3]));
  }
}

// Each country reads its own return, books and report list: the return's
// lines name the country's rate classes, the lines and columns only
// Venezuela's law has are not printed elsewhere, the report list names a
// Venezuelan regulation only in Venezuela, and a Venezuelan shop's stay as
// they were.
TEST_P(CuadreLibros, CadaPaisLeeSuDeclaracionSusLibrosYSusReportes) {
  struct Caso {
    const char* pais;
    const char* lujo;      // the third class's sales line
    const char* reducida;  // the reduced class's purchase line
    bool venezolano;       // the refunds, the control number, the regulation's article
  };
  const Caso casos[] = {
      {"VE", "Ventas internas gravadas por alícuota general más adicional: base imponible",
       "Compras internas gravadas por alícuota reducida: crédito fiscal", true},
      {"DO", "Ventas internas gravadas por tasa adicional: base imponible",
       "Compras internas gravadas por tasa reducida: crédito fiscal", false},
      {"MX", "Ventas internas gravadas por tasa cero: base imponible",
       "Compras internas gravadas por tasa región fronteriza: crédito fiscal", false},
      {"CO", "Ventas internas gravadas por tarifa adicional: base imponible",
       "Compras internas gravadas por tarifa diferencial: crédito fiscal", false},
      {"PA", "Ventas internas gravadas por tarifa tabaco: base imponible",
       "Compras internas gravadas por tarifa licores y hospedaje: crédito fiscal", false},
  };
  ASSERT_EQ(std::size(casos), static_cast<size_t>(impuestos_pais::Paises().size()));
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('P1', 'PROVEEDOR', 'J-1')");
  for (const Caso& c : casos) {
    const QString codigo = QString::fromLatin1(c.pais);
    SCOPED_TRACE(c.pais);
    Pais(codigo);
    if (HasFatalFailure()) return;
    ASSERT_GT(Vender("V1", {Renglon("X", "1", "3.95")}), 0);
    Comprar(1, true, "10.005", "3.335", "1.125");

    const std::optional<DocumentoReporte> iva = Imprimir(123);
    ASSERT_TRUE(iva);
    EXPECT_EQ(Textos(*iva, QStringLiteral("lbldiBI_Lujo")), QStringList{QString::fromUtf8(c.lujo)});
    EXPECT_EQ(Textos(*iva, QStringLiteral("lblciI_Reducida")), QStringList{QString::fromUtf8(c.reducida)});
    for (const char* linea : {"cpoReintegroSolicitadoServiciosAEntesExonesados81",
                              "cpoReintegroSolicitadoSoloExportadores21", "cpoCertificadosDebitosExonerados"}) {
      SCOPED_TRACE(linea);
      EXPECT_EQ(Textos(*iva, QStringLiteral("lbl") + QLatin1String(linea)).size(), c.venezolano ? 1 : 0);
      EXPECT_EQ(Textos(*iva, QStringLiteral("fld") + QLatin1String(linea)).size(), c.venezolano ? 1 : 0);
    }
    // The lines below a line left out close up: no two lines print at one
    // height, and the total still prints.
    {
      QList<double> alturas;
      for (const auto& p : iva->paginas)
        for (const auto& e : p.elementos)
          if (e.control.startsWith(QLatin1String("lbl")) && e.control.contains(QLatin1String("cpo"))) {
            EXPECT_FALSE(alturas.contains(e.caja.top())) << e.texto.toStdString();
            alturas << e.caja.top();
          }
      EXPECT_EQ(Textos(*iva, QStringLiteral("fldcpoTotalImpuestoAPagar")).size(), 1);
    }

    // The books: the control number and the transaction type are
    // Venezuela's columns.
    consultas_prueba::OpcionesGuionadas::respuestas = {1, 1};
    const std::optional<DocumentoReporte> ventas =
        Imprimir(38, {QStringLiteral("arpt1FiscalLibroDeVentas"), QStringLiteral("arpt1SUBResumenFiscalVentas")});
    ASSERT_TRUE(ventas);
    const std::optional<DocumentoReporte> compras =
        Imprimir(37, {EleccionDisenoReporte::DisenoFijo(37), QStringLiteral("arpt1SUBResumenFiscalVentas")});
    ASSERT_TRUE(compras);
    EXPECT_EQ(Textos(*ventas, QStringLiteral("lblcpoNUMEROCONTROL")).isEmpty(), !c.venezolano);
    for (const DocumentoReporte* d : {&*ventas, &*compras})
      EXPECT_EQ(Textos(*d, QStringLiteral("lblcpoTIPOTRANSACCION")).isEmpty(), !c.venezolano);
    // A Dominican supplier's control number is its NCF, and the purchases
    // book shows it under that name; elsewhere only Venezuela's has one.
    const bool dominicana = codigo == u"DO";
    EXPECT_EQ(Textos(*compras, QStringLiteral("lblcpoNUMEROCONTROL")),
              c.venezolano ? QStringList{QStringLiteral("N° CONTROL")}
              : dominicana ? QStringList{QStringLiteral("NCF")}
                           : QStringList{});
    // A withholding may be recorded in every country (a customer that
    // withholds, a shop that is a withholding agent): every country's books
    // and return keep its columns and lines.
    for (const auto& [d, columna] : {std::pair{&*ventas, "lblcpoMONTORETENCION"},
                                     std::pair{&*ventas, "fldTotcpoMONTORETENCION"},
                                     std::pair{&*compras, "lblcpoMONTORETENCIONGENERAL"},
                                     std::pair{&*compras, "fldTotcpoMONTORETENCIONGENERAL"},
                                     std::pair{&*compras, "lblcpoCOMPROBANTERETENCIONIVA"},
                                     std::pair{&*iva, "lblBloque4"},
                                     std::pair{&*iva, "lblcpoRetencionesDelPeriodo"},
                                     std::pair{&*iva, "fldcpoSaldoRetencionesNoAplicado"}}) {
      SCOPED_TRACE(columna);
      EXPECT_FALSE(Textos(*d, QString::fromLatin1(columna)).isEmpty());
    }
    // "TIPO DOC." names the document's kind, in both books.
    for (const DocumentoReporte* d : {&*ventas, &*compras}) {
      const QStringList tipos = Textos(*d, QStringLiteral("fldcpoABREVIATURADOCUMENTO"));
      EXPECT_FALSE(tipos.isEmpty());
      for (const QString& t : tipos) EXPECT_EQ(t, QStringLiteral("FAC"));
    }

    // The report list.
    CatalogoLanzador catalogo;
    catalogo.Llenar(QHash<qint32, QString>{});
    QStringList titulos;
    for (const CatalogoLanzador::Entrada& e : catalogo.Entradas()) titulos << e.Titulo;
    // Every country's list holds the same reports, each named in its words.
    EXPECT_TRUE(titulos.contains(QStringLiteral("Libro fiscal de licores")));
    EXPECT_EQ(titulos.contains(QStringLiteral("Rotación Inventario (Art. 177 Reg. I.S.L.R.)")), c.venezolano);
    EXPECT_EQ(titulos.contains(QStringLiteral("Rotación Inventario")), !c.venezolano);
    EXPECT_TRUE(titulos.contains(QStringLiteral("Resumen Ventas Impresora Fiscal")));
  }
}

VELMORA_EN_CADA_MOTOR(CuadreLibros);

}  // namespace
}  // namespace cuadre_prueba
