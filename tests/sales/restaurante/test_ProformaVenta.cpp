// The pro-forma bill and the annulment slip of a restaurant account: their
// fixed-width text (40 wide: detailed, compact, without amounts), and on
// each engine what a print does to the account: stamped (with its RWVS
// raised) only when something printed, never an empty text, the report
// path when the fiscal printer has no slip width, and a second issue asked
// and logged.
#include <gtest/gtest.h>

#include "IServicioReportes.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"
#include "restaurante/ProformaVenta.h"

namespace {

// Reads an amount written with a decimal point, whatever the machine's locale. Text that does not
// parse becomes zero instead of failing, so a mistyped literal in a test shows up only as a wrong
// amount further on.
Monto mt(const QString& t) { return Monto::leerInvariante(t).value_or(Monto()); }

DatosProforma cuentaTipo() {
  DatosProforma d;
  d.NombreFiscal = QStringLiteral("VELMORA C.A.");
  d.RIF = QStringLiteral("J-12345678-9");
  d.SiglasImpuesto = QStringLiteral("IVA");
  d.Simbolo = QStringLiteral("Bs");
  d.idVenta = 7;
  d.Ambiente = QStringLiteral("SALON");
  d.Mesa = QStringLiteral("M1");
  d.FechaCreacion = QDateTime(QDate(2026, 3, 14), QTime(20, 30));
  d.Neto = mt(QStringLiteral("55"));
  d.Impuestos = mt(QStringLiteral("8.8"));
  d.GranTotal = mt(QStringLiteral("63.8"));
  auto r = [](const char* desc, const char* sumario, const char* cant, const char* unit, const char* total,
              bool tip = false) {
    DatosProforma::Renglon x;
    x.Descripcion = QString::fromUtf8(desc);
    x.Sumario = QString::fromUtf8(sumario);
    x.Cantidad = mt(QString::fromLatin1(cant));
    x.PrecioUnit = mt(QString::fromLatin1(unit));
    x.PrecioTotal = mt(QString::fromLatin1(total));
    x.EsTip = tip;
    return x;
  };
  // The first line carries a quantity of two (2 x 12.5 = 25) and a summary, and the last is marked
  // as service. The name of the third is 32 characters long, so at width 40 the golden texts give
  // it a line to itself and put its amount on the next.
  d.Renglones = {r("Pizza", "Grande Extra queso", "2", "12.5", "25"), r("Refresco", "", "1", "5", "5"),
                 r("Parrilla mixta para dos personas", "", "1", "20", "20"),
                 r("Servicio 10%", "", "1", "5", "5", true)};
  return d;
}

}  // namespace

// The account with a registered customer to invoice to, a payment on
// account and a Venezuelan company.
DatosProforma cuentaConCliente() {
  DatosProforma d = cuentaTipo();
  d.EsVenezuela = true;
  // The 20 paid on account leave 63.8 - 20 = 43.8, the RESTA of the compact golden text.
  d.Abonado = mt(QStringLiteral("20"));
  d.Facturar = DatosProforma::Cliente{QStringLiteral("V-1234567"), QStringLiteral("Ana Pérez"),
                                      QStringLiteral("Av. Principal 1"), QStringLiteral("0212-5551234"),
                                      QStringLiteral("Frente a la plaza")};
  d.FormaDePagoSugerido = QStringLiteral("Efectivo");
  return d;
}

// The heading shared by the golden texts at width 40. The nullptr is the place of the document's
// title, which differs from case to case and is put in when the lines are compared; the empty
// string before it is a real blank line.
const std::vector<const char*> kEncabezado = {
    "              VELMORA C.A.", "              J-12345678-9", "", nullptr,
    "                             ORDEN No. 7", "                     ÁREA/MESA: SALON/M1",
    "                 FECHA: 14/03/2026 20:30", "----------------------------------------"};
// The lines expected after the body when the slip names the customer. Their values are those of
// cuentaConCliente, so the two change together.
const std::vector<const char*> kCliente = {
    "----------------------------------------", "Datos del Cliente:", "CI/RIF: V-1234567", "Ana Pérez", "Dirección:",
    "Av. Principal 1", "Punto de referencia:", "Frente a la plaza", "Teléfonos: 0212-5551234",
    "----------------------------------------", "Forma de pago: Efectivo"};

// The 10 % service of an account keeps the money's four decimals (4.045
// on 40.45): the slip prints the consumption and the service so that they
// add up to the sub-total the account stores, rounded once as the total
// is; the amount due is the account's.
TEST(ProformaVentaTexto, TheServicePrintedAddsUpToTheSubTotal) {
  // Both services end in half a cent, and each shows what rounding it alone would do. To the even
  // cent 4.045 gives 4.04, and 40.45 + 4.04 = 44.49 misses the stored 44.50; 4.055 gives 4.06, and
  // 40.55 + 4.06 = 44.61 misses 44.60. The expected 4,05 is in both cases the stored sub-total
  // less the consumption.
  const struct {
    const char* plato;
    const char* servicio;
    const char* neto;
    const char* impuestos;
    const char* total;
    std::vector<const char*> lineas;
  } casos[] = {
      {"40.45", "4.045", "44.5", "7.11", "51.61",
       {"                  TOTAL CONSUMOS:  40,45", "                    Servicio 10%:   4,05",
        "                        SUBTOTAL:  44,50", "                             IVA:   7,11",
        "                   MONTO A PAGAR:  51,61"}},
      {"40.55", "4.055", "44.6", "7.14", "51.74",
       {"                  TOTAL CONSUMOS:  40,55", "                    Servicio 10%:   4,05",
        "                        SUBTOTAL:  44,60", "                             IVA:   7,14",
        "                   MONTO A PAGAR:  51,74"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plato);
    DatosProforma d = cuentaTipo();
    d.Neto = mt(QString::fromLatin1(c.neto));
    d.Impuestos = mt(QString::fromLatin1(c.impuestos));
    d.GranTotal = mt(QString::fromLatin1(c.total));
    // Keeps two lines of the sample account and rewrites them as one dish and its service. The
    // second had no summary to begin with, so only the first needs its own cleared.
    d.Renglones.resize(2);
    d.Renglones[0].Descripcion = QStringLiteral("Pasta");
    d.Renglones[0].Sumario.clear();
    d.Renglones[0].Cantidad = Monto(1);
    d.Renglones[0].PrecioUnit = d.Renglones[0].PrecioTotal = mt(QString::fromLatin1(c.plato));
    d.Renglones[0].EsTip = false;
    d.Renglones[1].Descripcion = QStringLiteral("Servicio 10%");
    d.Renglones[1].Cantidad = Monto(1);
    d.Renglones[1].PrecioUnit = d.Renglones[1].PrecioTotal = mt(QString::fromLatin1(c.servicio));
    d.Renglones[1].EsTip = true;
    QStringList impresas;
    // The lines come padded to the full width; their trailing blanks are dropped so that the
    // expected texts can be written without them.
    for (const QString& l : ProformaVenta::Componer(d, ProformaVenta::Documento::Proforma, 40, true, false))
      impresas << clsTextoPlanoLongitudFija::SinBlancosFinales(l);
    // Finds the start of the totals by the whole consumption line, built with the last five
    // characters of the expected one ("40,45"). A new case therefore needs a consumption of
    // exactly five printed characters. If the line is absent the index is -1 and the next check
    // ends the test with the full slip in the message.
    const qsizetype desde = impresas.indexOf(QStringLiteral("                  TOTAL CONSUMOS:  ") +
                                             QString::fromLatin1(c.lineas[0]).right(5));
    ASSERT_GE(desde, 0) << impresas.join(u'\n').toStdString();
    QStringList esperadas;
    for (const char* l : c.lineas) esperadas << QString::fromUtf8(l);
    // The fifth line after the consumption is the amount due; the fourth is the dashed rule, left
    // out here. value() gives an empty string past the end, so a slip that is too short fails the
    // comparison instead of reading out of bounds.
    const QStringList leidas = {impresas.value(desde), impresas.value(desde + 1), impresas.value(desde + 2),
                                impresas.value(desde + 3), impresas.value(desde + 5)};
    EXPECT_EQ(leidas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
  }
}

TEST(ProformaVentaTexto, GoldenTextsAtWidth40) {
  // The cases differ in more than their titles. The summary "Grande Extra queso" appears only in
  // the detailed form, and the one without amounts omits it, and the service, even though it asks
  // for detail. The annulment lists the service among the ordinary lines, has no consumption
  // total, and shows no payment although its account has one.
  const struct {
    const char* caso;
    ProformaVenta::Documento doc;
    bool conCliente, detallado, sinMonto;
    const char* titulo;
    std::vector<const char*> cuerpo;  // after the heading, without trailing blanks
    // Kept apart from conCliente because having a customer is not enough: the annulment case uses
    // the account with a customer and still expects no customer block.
    bool bloqueCliente;
  } casos[] = {
      {"detailed, default customer",
       ProformaVenta::Documento::Proforma, false, true, false, "------------ESTADO DE CUENTA------------",
       {"Pizza:                             25,00", "Grande Extra queso", "", "  2 x Bs 12,50 c/u",
        "Refresco:                           5,00", "Parrilla mixta para dos personas",
        "                                :  20,00", "----------------------------------------",
        "                  TOTAL CONSUMOS:  50,00", "                    Servicio 10%:   5,00",
        "                        SUBTOTAL:  55,00", "                             IVA:   8,80",
        "                                 -------", "                   MONTO A PAGAR:  63,80", "",
        "Facturar a nombre de:", "", "CI o RIF _______________________________", "Nombre",
        "________________________________________", ""},
       false},
      {"compact, customer and payment on account",
       ProformaVenta::Documento::Proforma, true, false, false, "------------ESTADO DE CUENTA------------",
       {"Pizza:                             25,00", "  2 x Bs 12,50 c/u", "Refresco:                           5,00",
        "Parrilla mixta para dos personas", "                                :  20,00",
        "----------------------------------------", "                  TOTAL CONSUMOS:  50,00",
        "                    Servicio 10%:   5,00", "                        SUBTOTAL:  55,00",
        "                             IVA:   8,80", "                                 -------",
        "                   MONTO A PAGAR:  63,80", "                       ABONO (-):  20,00",
        "                                 -------", "                           RESTA:  43,80", ""},
       true},
      {"no amounts",
       ProformaVenta::Documento::Proforma, true, true, true, "----------RELACION DE CONSUMOS----------",
       {"02 Pizza", "01 Refresco", "01 Parrilla mixta para dos personas", "----------------------------------------",
        "Estimado cliente, en cumplimiento del", "Art. 49 de la Providencia SENIAT No.",
        "00071, publicada en Gaceta Oficial No.", "39795 el 08-Nov-2011, está prohibido",
        "detallar los montos de su consumos en", "esta nota o en cualquier otro documento",
        "aparte de la correspondiente Factura", "Fiscal.", ""},
       true},
      {"annulment slip",
       ProformaVenta::Documento::Anulacion, true, false, false, "------------ANULACION CUENTA------------",
       {"Pizza:                             25,00", "  2 x Bs 12,50 c/u", "Refresco:                           5,00",
        "Parrilla mixta para dos personas", "                                :  20,00",
        "Servicio 10%:                       5,00", "----------------------------------------",
        "                        SUBTOTAL:  55,00", "                             IVA:   8,80",
        "                                 -------", "                          MONTO :  63,80", ""},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QStringList lineas =
        ProformaVenta::Componer(c.conCliente ? cuentaConCliente() : cuentaTipo(), c.doc, 40, c.detallado, c.sinMonto);
    QStringList sin;
    for (const QString& l : lineas) {
      // The width is checked on the line as composed. Once the blanks are removed, a line padded
      // too short would look the same as a correct one.
      EXPECT_EQ(l.size(), 40) << l.toStdString();
      sin << clsTextoPlanoLongitudFija::SinBlancosFinales(l);
    }
    QStringList esperadas;
    // A null entry stands for the title of the case; the other heading lines are the same for all
    // of them.
    for (const char* l : kEncabezado) esperadas << QString::fromUtf8(l ? l : c.titulo);
    for (const char* l : c.cuerpo) esperadas << QString::fromUtf8(l);
    if (c.bloqueCliente)
      for (const char* l : kCliente) esperadas << QString::fromUtf8(l);
    // Compared as one text, so a failure shows the whole slip and a missing or extra line is seen
    // in its context.
    EXPECT_EQ(sin.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
  }
}

// A quantity of one digit is filled to two ("1" prints "01"), 123 is not cut to that width, and
// 1.5 keeps its decimal and gets no leading zero.
TEST(ProformaVentaTexto, NoAmountQuantitiesKeepEveryDigit) {
  const struct {
    const char* cant;
    const char* texto;
  } casos[] = {{"1", "01"}, {"12", "12"}, {"123", "123"}, {"1.5", "1.5"}};
  for (const auto& c : casos)
    EXPECT_EQ(ProformaVenta::CantidadSinMonto(mt(QString::fromLatin1(c.cant))), QString::fromLatin1(c.texto))
        << c.cant;
}

// At every width the stations and printers print (the narrowest the
// station takes, the printers' 40 and 48), each line of each document is
// exactly as wide as the paper and carries every amount whole: also where
// an amount is wider than the total (a courtesy account whose total is 0,
// a payment on account larger than the total) and with the large figures
// of a Venezuelan bill.
TEST(ProformaVentaTexto, EveryLineFitsTheWidthWithItsAmountsWhole) {
  // Formats the expected amounts with the mask of the fixed-width text class, so the search below
  // looks for the figures in the form that class defines.
  const auto formato = [](const Monto& m) { return FormatoValores::formatear(m, clsTextoPlanoLongitudFija::kMascaraMoneda); };
  // A line of 1250 over a total of 0: a column sized by the total alone would be too narrow for
  // it.
  const auto cortesia = [] {
    DatosProforma d = cuentaTipo();
    d.Neto = Monto();
    d.Impuestos = Monto();
    d.GranTotal = Monto();
    d.Renglones[0].PrecioTotal = mt(QStringLiteral("1250"));
    return d;
  };
  // The remainder is 63.8 - 1000 = -936.2, which needs more digits than the total and room for the
  // minus sign as well.
  const auto abonoMayor = [] {
    DatosProforma d = cuentaConCliente();
    d.Abonado = mt(QStringLiteral("1000"));
    return d;
  };
  // Prices and totals grow by the same factor of 100000 while quantities stay, so the account
  // still adds up: 2 x 1250000 = 2500000 for the first line and 5500000 + 880000 = 6380000 for the
  // total. The payment stays at 20, leaving 6379980 to pay.
  const auto grande = [] {
    DatosProforma d = cuentaConCliente();
    d.Neto = mt(QStringLiteral("5500000"));
    d.Impuestos = mt(QStringLiteral("880000"));
    d.GranTotal = mt(QStringLiteral("6380000"));
    for (DatosProforma::Renglon& r : d.Renglones) {
      r.PrecioUnit *= mt(QStringLiteral("100000"));
      r.PrecioTotal *= mt(QStringLiteral("100000"));
    }
    return d;
  };
  const struct {
    const char* caso;
    DatosProforma datos;
  } cuentas[] = {{"an account", cuentaTipo()}, {"courtesy", cortesia()}, {"a larger payment", abonoMayor()},
                 {"large figures", grande()}};
  const struct {
    ProformaVenta::Documento doc;
    bool detallado;
  } documentos[] = {{ProformaVenta::Documento::Proforma, true},
                    {ProformaVenta::Documento::Proforma, false},
                    {ProformaVenta::Documento::Anulacion, false}};
  // Four accounts, three documents and three widths make 36 slips; the trace names the combination
  // that failed.
  for (const auto& c : cuentas)
    for (const auto& d : documentos)
      for (const qint32 ancho : {32, 40, 48}) {
        SCOPED_TRACE(std::string(c.caso) + " at " + std::to_string(ancho) +
                     (d.doc == ProformaVenta::Documento::Anulacion ? " annulment" : d.detallado ? " detailed" : " compact"));
        const QStringList lineas = ProformaVenta::Componer(c.datos, d.doc, ancho, d.detallado, false);
        for (const QString& l : lineas) EXPECT_EQ(l.size(), ancho) << l.toStdString();
        const QString texto = lineas.join(u'\n');
        // Collects the figures that must be found whole. The service line's own price is left out
        // for the pro-forma, where the printed service is fitted to the sub-total and may differ
        // from it by a cent; the annulment prints it as a line, so there it is required.
        std::vector<Monto> montos = {c.datos.GranTotal};
        for (const DatosProforma::Renglon& r : c.datos.Renglones)
          if (!r.EsTip || d.doc == ProformaVenta::Documento::Anulacion) montos.push_back(r.PrecioTotal);
        // What remains to pay is printed only on a pro-forma with a payment on account. It is
        // checked even when negative.
        if (d.doc == ProformaVenta::Documento::Proforma && c.datos.Abonado > Monto())
          montos.push_back(c.datos.GranTotal - c.datos.Abonado);
        for (const Monto& m : montos) {
          const QString cifra = formato(m);
          bool entera = false;
          // The figure must end the line and follow a blank or a colon; otherwise "5,00" would be
          // taken as found at the end of "25,00". The comparison of sizes comes first because a
          // figure filling the whole line has no character before it, and at() would then be
          // called with -1.
          for (const QString& l : lineas)
            if (l.endsWith(cifra) && (l.size() == cifra.size() || QStringLiteral(" :").contains(l.at(l.size() - cifra.size() - 1))))
              entera = true;
          EXPECT_TRUE(entera) << cifra.toStdString() << " in\n" << texto.toStdString();
        }
      }
}

namespace {

// Stands in for the report service and keeps what it was asked to print. The request is stored
// before the result is returned, so a report that fails is counted too: the "report fails" case
// expects one request and no stamp.
class ReportesGrabados : public IServicioReportes {
 public:
  bool disponible = true, imprime = true;
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return imprime;
  }
};

// Stands in for the fiscal printer. The serial decides the result: a filled one is handed back as
// the number to stamp and means success, an empty one means failure. The text is recorded either
// way.
class FiscalDePrueba : public IProformaFiscal {
 public:
  bool habilitada = true;
  qint32 ancho = 40;
  QString serial = QStringLiteral("Z1A0001");
  std::vector<QString> textos;
  bool Habilitada() override { return habilitada; }
  qint32 AnchoDNF() override { return ancho; }
  bool ImprimirNoFiscal(const QString& texto, QString& s, QString&) override {
    textos.push_back(texto);
    s = serial;
    return !serial.isEmpty();
  }
};

// Answers message boxes without a user. It starts at No, so a test that should be allowed to print
// an account twice has to set Yes first.
class Respuestas : public IServicioMensajes {
 public:
  int respuesta = vb::No;
  int preguntas = 0;
  int MsgBox(const QString&, int estilo, const QString&) override {
    // The low three bits of a message style hold its set of buttons and the higher ones the icon
    // and default button. Masking them lets a Yes/No question count whatever icon it carries;
    // other messages get OK and are not counted.
    if ((estilo & 7) == vb::YesNo) ++preguntas;
    return (estilo & 7) == vb::YesNo ? respuesta : vb::OK;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
};

class EventosGrabados : public ServiciosSeguridad {
 public:
  std::vector<QString> eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32, const QString&, qint32,
                       clsDB*, const QString&) override {
    // Keeps type, name and description in one string, so a test can compare a whole event at once,
    // as in "23 REPRO Venta No: 1".
    eventos.push_back(QStringLiteral("%1 %2 %3").arg(tipo).arg(nombre, descripcion));
    return true;
  }
};

}  // namespace

class ProformaVentaPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    // The base may skip the test or fail, and then nothing here may touch the database. GoogleTest
    // still calls TearDown after that, so it also runs when none of the services below were
    // installed.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('P1', 'DEF', 1)"));
    venta_ = cuenta("SALON", "M1", "MESERO1");
    for (int i = 0; i < 2; ++i)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idUnidad, idVenta, Cant, PrecioUnitario, "
                         "PrecioTotalNeto, Quitado) VALUES (2, 'P1', 'DEF', %1, 1, 5, 5, 0)")
              .arg(venta_));
    RegistroServicios::Instalar<IServicioReportes>(reportes_);
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    // The message service is given the address of a member of this fixture, so TearDown has to
    // take it back before the fixture is destroyed; otherwise the next message would go to a dead
    // object.
    ServicioMensajes::establecer(&respuestas_);
  }
  void TearDown() override {
    ServicioMensajes::establecer(nullptr);
    RegistroServicios::Retirar<IServicioReportes>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaRestaurante::TearDown();
  }
  // Returned as a QVariant so that a test can tell an account never stamped (null) from one
  // stamped with some text.
  QVariant sello() { return valor(QStringLiteral("SELECT SerialIFProforma FROM Ventas WHERE idVenta = %1").arg(venta_)); }
  int rwvs() { return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(venta_)).toInt(); }
  int venta_ = 0;
  std::shared_ptr<ReportesGrabados> reportes_ = std::make_shared<ReportesGrabados>();
  std::shared_ptr<EventosGrabados> seguridad_ = std::make_shared<EventosGrabados>();
  std::shared_ptr<FiscalDePrueba> fiscal_ = std::make_shared<FiscalDePrueba>();
  Respuestas respuestas_;
  // The form the callback below returns. It is read at the moment of each print, so a test can
  // change it between two prints of the same object.
  qint32 forma_ = ProformaVenta::Compacto;
  // Must stay declared after fiscal_: members are initialised in order of declaration, and this
  // one takes that pointer in its constructor. The callback captures the fixture itself, which is
  // why forma_ can still change later.
  ProformaVenta proforma_{40, [this](const QString&, const QStringList&) { return forma_; }, fiscal_};
};

// Where the pro-forma goes and what the account keeps of it.
TEST_P(ProformaVentaPrueba, OnlyAPrintedProformaStampsTheAccount) {
  // Each row sets where the print goes and what fails on the way, then says what must come of it.
  // A printer that is off prints nothing and does not fall back to the report, while one that is
  // on but has no slip width does, and is stamped "SI" instead of a serial.
  const struct {
    const char* caso;
    bool salidaFiscal, fiscalHabilitada;
    qint32 anchoFiscal;
    bool reportesDisponibles, reporteImprime;
    qint32 forma;
    bool existe;
    bool impresa;
    const char* sello;  // nullptr: not stamped
    size_t reportes, fiscales;
  } casos[] = {
      {"report prints", false, true, 40, true, true, ProformaVenta::Compacto, true, true, "SI", 1, 0},
      {"report fails", false, true, 40, true, false, ProformaVenta::Detallado, true, false, nullptr, 1, 0},
      {"no report service", false, true, 40, false, true, ProformaVenta::Compacto, true, false, nullptr, 0, 0},
      {"form not chosen", false, true, 40, true, true, 0, true, false, nullptr, 0, 0},
      {"no such account", false, true, 40, true, true, ProformaVenta::Compacto, false, false, nullptr, 0, 0},
      {"fiscal printer", true, true, 40, true, true, ProformaVenta::Compacto, true, true, "Z1A0001", 0, 1},
      {"fiscal printer off", true, false, 40, true, true, ProformaVenta::Compacto, true, false, nullptr, 0, 0},
      {"fiscal printer without slip width", true, true, 0, true, true, ProformaVenta::Compacto, true, true, "SI", 1, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Clears the stamp left by the case before. With it in place the print would count as a second
    // issue, and the default answer No would stop it.
    sql(QStringLiteral("UPDATE Ventas SET SerialIFProforma = NULL"));
    reportes_->pedidas.clear();
    fiscal_->textos.clear();
    reportes_->disponible = c.reportesDisponibles;
    reportes_->imprime = c.reporteImprime;
    fiscal_->habilitada = c.fiscalHabilitada;
    fiscal_->ancho = c.anchoFiscal;
    forma_ = c.forma;
    // Read after the stamp is cleared, so the difference checked below comes from the print alone.
    const int antes = rwvs();
    // The fixture opens a single account, so its number plus 100 names none.
    EXPECT_EQ(proforma_.GenerarProformaVenta(db_, c.existe ? venta_ : venta_ + 100,
                                             {.SalidaImpresoraFiscal = c.salidaFiscal, .NoImprimirMonto = false}),
              c.impresa);
    EXPECT_EQ(sello().isNull(), c.sello == nullptr);
    if (c.sello) EXPECT_EQ(sello().toString(), QString::fromLatin1(c.sello));
    // The row version rises by exactly one together with the stamp and stays put when nothing was
    // printed.
    EXPECT_EQ(rwvs(), antes + (c.sello ? 1 : 0));
    EXPECT_EQ(reportes_->pedidas.size(), c.reportes);
    EXPECT_EQ(fiscal_->textos.size(), c.fiscales);
    if (!reportes_->pedidas.empty()) EXPECT_EQ(reportes_->pedidas[0].Numero, ProformaVenta::kReporte);
  }
  // No case counts as a second issue, so nothing may have been logged in the whole run.
  EXPECT_TRUE(seguridad_->eventos.empty());
}

// A second issue asks first: No prints nothing, Yes logs and stamps again.
TEST_P(ProformaVentaPrueba, ASecondIssueAsksAndIsLogged) {
  ASSERT_TRUE(proforma_.GenerarProformaVenta(db_, venta_, {}));
  EXPECT_EQ(respuestas_.preguntas, 0);
  respuestas_.respuesta = vb::No;
  // The refused print stops before the report service: the count stays at the one request of the
  // first issue, and no event is written.
  EXPECT_FALSE(proforma_.GenerarProformaVenta(db_, venta_, {}));
  EXPECT_EQ(reportes_->pedidas.size(), 1u);
  EXPECT_TRUE(seguridad_->eventos.empty());
  respuestas_.respuesta = vb::Yes;
  const int antes = rwvs();
  EXPECT_TRUE(proforma_.GenerarProformaVenta(db_, venta_, {}));
  // One question for the print that was refused and one for the print that was accepted; the first
  // issue asked none.
  EXPECT_EQ(respuestas_.preguntas, 2);
  EXPECT_EQ(reportes_->pedidas.size(), 2u);
  ASSERT_EQ(seguridad_->eventos.size(), 1u);
  EXPECT_EQ(seguridad_->eventos[0], QStringLiteral("23 REPRO Venta No: %1").arg(venta_));
  EXPECT_EQ(rwvs(), antes + 1);
}

// The annulment slip prints through the report service and leaves no mark.
TEST_P(ProformaVentaPrueba, TheAnnulmentSlipPrintsAndLeavesNoMark) {
  EXPECT_TRUE(proforma_.EmitirAnulacionVenta(db_, venta_, true));
  ASSERT_EQ(reportes_->pedidas.size(), 1u);
  EXPECT_TRUE(sello().isNull());
  reportes_->imprime = false;
  EXPECT_FALSE(proforma_.EmitirAnulacionVenta(db_, venta_, true));
  // An account that does not exist never reaches the report service. The two requests counted next
  // are the slip that printed and the one that failed.
  EXPECT_FALSE(proforma_.EmitirAnulacionVenta(db_, venta_ + 100, true));
  EXPECT_EQ(reportes_->pedidas.size(), 2u);
}

// Cases written with TEST_P run only through an instantiation such as this one. The
// ProformaVentaTexto tests above are plain TESTs that compose text from data in memory, so they
// need no engine and run once.
VELMORA_EN_CADA_MOTOR(ProformaVentaPrueba);
