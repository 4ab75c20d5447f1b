// The tax-rate card as a user works it, on each engine: the three rates
// become the only active rows, a rate typed with two decimals never lands
// on the row of another rate, an existing row takes what was typed, the
// withholding schemes are written over their rows, and a statement that
// fails anywhere leaves everything as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <set>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsRecordset.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/AlmacenTasasImpuesto.h"
#include "taxes/clsImpuesto.h"
#include "taxes/ui/frmCambioImpuesto.h"
#include "ui/CamposFormulario.h"

namespace {

// Rates are fractions here, "0.12" for 12 %, whereas the card's boxes take percentages. The
// optional is dereferenced unchecked, so the literal must parse.
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// Lends itself as the security service for as long as it lives. As a member of the fixture it is
// in place before SetUp runs, and it grants exactly the permissions in concedidos: an empty set
// refuses everything.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  SeguridadDePrueba() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadDePrueba() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  std::set<qint32> concedidos;
};

class CambioImpuestoUI : public PruebaConEsquema {
 protected:
  // Leaves a company with two active rates, 12 % general and a hidden 9 % reduced one, plus a 75 %
  // scheme whose only detail still points to the old reduced rate. Each statement is asserted
  // separately so that a failure names the one at fault.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad.concedidos = {frmCambioImpuesto::kPermiso};
    // The old general rate of 12 % and a customer whose scheme is the 75 % one.
    for (const char* s :
         {"INSERT INTO Companias (idCompania, Descripcion, Activo, Personeria, RetieneIVAAProveedores) VALUES "
          "('ACME', 'Acme', 1, 0, 0)",
          "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, Visible) VALUES "
          "('IVA_120', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 1, 1)",
          "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, Visible) VALUES "
          "('VIEJO', 'IVA', 0.09, 'ALICUOTA REDUCIDA', 1, 1, 0)",
          "INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('IVA_750', 'viejo')",
          "INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
          "('IVA_750', 'VIEJO', 0.5)",
          "INSERT INTO Clientes (idCliente, EsquemaRetencion) VALUES ('AGENTE', 'IVA_750')"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    // Diverts the warning balloons into globos, so a test can see which box was blamed. The
    // callback captures the fixture, so TearDown must remove it before the fixture is destroyed.
    CamposFormulario::establecerGlobo(
        [this](QWidget* caja, const QString& texto, const QString&, int) { globos.push_back({caja, texto}); });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    PruebaConEsquema::TearDown();
  }
  // Opens and fills the card but does not show it. The result of filling is kept in llenado and
  // not asserted, because the test without permission opens the card too. recargas counts the
  // times the card reports a finished save.
  std::unique_ptr<frmCambioImpuesto> abrir() {
    auto f = std::make_unique<frmCambioImpuesto>(&db_, QStringLiteral("ACME"));
    f->alGuardar = [this] { ++recargas; };
    ArgumentosLlenarForm a;
    a.AvisarError = false;
    llenado = f->Local_LlenarForm(a);
    return f;
  }
  // Fills the boxes from the first one on and leaves the rest as loaded: three values touch only
  // the tax rates, five also set the two withholding percentages in boxes 3 and 4.
  static void escribir(frmCambioImpuesto& f, const char* siglas, std::initializer_list<const char*> tasas) {
    f.txtDescripcion()->setText(QString::fromUtf8(siglas));
    int i = 0;
    for (const char* t : tasas) f.txtAlicuota(i++)->setText(QString::fromLatin1(t));
  }
  // id:rate:class of the active rows, in id order.
  QString activas() {
    // Rows are read by IndiceClase, which fixes their order in the joined text. Each one also
    // carries the abbreviation and, last, the additional part: IVA_220:I.V.A.:0.22:2:0.1.
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idImpuesto, Siglas, Alicuota, IndiceClase, DesglosarAdicional "
                                               "FROM Impuestos WHERE Activo = ") +
                                    db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY IndiceClase")));
    for (; !rs.Eof(); rs.MoveNext())
      r << rs.Texto(QStringLiteral("idImpuesto")) + u':' + rs.Texto(QStringLiteral("Siglas")) + u':' +
               TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota")))->toString() + u':' +
               QString::number(rs.Entero(QStringLiteral("IndiceClase"))) + u':' +
               TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("DesglosarAdicional")))->toString();
    return r.join(u' ');
  }
  QString valor(const QString& sql) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    return rs.Eof() ? QStringLiteral("<none>") : rs.Valor(0).toString();
  }
  // A fingerprint of what a save touches, taken before and after a refused or failed one. The
  // free-zone variable is not in it, so the test of failing steps reads that one separately.
  QString estado() {
    return activas() + u'|' +
           valor(QStringLiteral("SELECT COUNT(*) FROM EsquemaRetencionesImpuestos_Detalle")) + u'|' +
           valor(QStringLiteral("SELECT Descripcion FROM EsquemaRetencionesImpuestos WHERE idEsquema = 'IVA_750'")) +
           u'|' + valor(QStringLiteral("SELECT RetieneIVAAProveedores FROM Companias WHERE idCompania = 'ACME'"));
  }
  SeguridadDePrueba seguridad;
  MensajesGuionados mensajes;
  std::vector<std::pair<QWidget*, QString>> globos;
  bool llenado = false;
  int recargas = 0;
};

TEST_P(CambioImpuestoUI, SinElPermisoNoSeAbreNiGuarda) {
  seguridad.concedidos.clear();
  auto f = abrir();
  EXPECT_FALSE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  // These rates are acceptable in themselves, so only the missing permission can stop the save.
  // The handler is called directly to show that saving checks it too, and not just opening.
  escribir(*f, "IVA", {"16", "8", "26"});
  f->bGuardar_Click();
  EXPECT_EQ(recargas, 0);
  EXPECT_EQ(activas(), QStringLiteral("IVA_120:IVA:0.12:0:0 VIEJO:IVA:0.09:1:0"));
}

TEST_P(CambioImpuestoUI, TresTasasQuedanComoUnicasActivas) {
  auto f = abrir();
  ASSERT_TRUE(llenado);
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("IVA"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(f->txtAlicuota(0)->text(), QLocale()), T("0.12"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(f->txtAlicuota(3)->text(), QLocale()), TasaImpuesto())
      << "no withholding variable yet";
  // Typed in lower case with dots: the row keeps the dots, the code drops them.
  escribir(*f, " i.v.a. ", {"12", "8", "22", "75", "100"});
  f->chkZonaLibre()->setChecked(true);
  f->chkRetieneIVA()->setChecked(true);
  f->show();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(recargas, 1);
  // The existing 12 % row takes the typed abbreviation; the additional part
  // of class 2 is its rate less the general one (22 - 12).
  EXPECT_EQ(activas(), QStringLiteral("IVA_120:I.V.A.:0.12:0:0 IVA_080:I.V.A.:0.08:1:0 IVA_220:I.V.A.:0.22:2:0.1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Visible FROM Impuestos WHERE idImpuesto = 'VIEJO'")).toInt(), 0);
  // The scheme a customer names is kept and rewritten; both cover the three rates.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM EsquemaRetencionesImpuestos WHERE idEsquema = 'IVA_750'")),
            QStringLiteral("75%"));
  // The 100 % scheme did not exist and is created under IVA_1000, with one detail row for each of
  // the three rates.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM EsquemaRetencionesImpuestos_Detalle WHERE idEsquema = "
                                 "'IVA_1000'"))
                .toInt(),
            3);
  // Follows the saved rows through the engine: 100 at 12 % is 12.00 of tax, and the customer
  // AGENTE, whose scheme is IVA_750, withholds 75 % of it, 9.00.
  clsImpuesto m;
  ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, m));
  m.AgregarEditarDatos_Item(false, Monto(100), Monto(1), 1, false, 0);
  ASSERT_TRUE(m.Totalizar());
  ASSERT_TRUE(AlmacenImpuestos::RefrescarRetencion(db_, m, 0, QStringLiteral("AGENTE")));
  EXPECT_EQ(m.TotalRetenciones(), Monto(9)) << "75 % of 12.00";
  EXPECT_TRUE(m.ZonaLibre());
  EXPECT_EQ(valor(QStringLiteral("SELECT RetieneIVAAProveedores FROM Companias WHERE idCompania = 'ACME'")).toInt(), 1);
  // Opened again, the card shows what was saved.
  auto g = abrir();
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(g->txtAlicuota(2)->text(), QLocale()), T("0.22"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(g->txtAlicuota(3)->text(), QLocale()), T("0.75"));
  EXPECT_EQ(TasaImpuesto::leerPorcentaje(g->txtAlicuota(4)->text(), QLocale()), T("1"));
  EXPECT_TRUE(g->chkZonaLibre()->isChecked());
}

// What the card refuses stays in its box and nothing is written.
TEST_P(CambioImpuestoUI, ValoresRechazados) {
  const QLocale l;
  // The card reads numbers in the user's locale, so the dot in each literal is changed to that
  // locale's decimal sign; "12.04" then means the same value wherever the test runs.
  const auto p = [&](const char* t) { return QString::fromLatin1(t).replace(u'.', l.decimalPoint()); };
  struct Caso {
    const char* nombre;
    const char* siglas;
    // The three tax rates first, then the two withholding percentages.
    QString tasas[5];
    // For the numbers it is always box 0: the balloon goes to the first rate box even when the
    // wrong value is in another one, such as the -8 of the second box.
    int caja;  // -1 the abbreviation
  };
  const Caso casos[] = {
      {"12.04 % would be the row of 12 %", "IVA", {p("12.04"), p("8"), p("22"), p("0"), p("0")}, 0},
      {"two equal rates", "IVA", {p("12"), p("12"), p("22"), p("0"), p("0")}, 0},
      {"above 100 %", "IVA", {p("12"), p("8"), p("122"), p("0"), p("0")}, 0},
      {"negative", "IVA", {p("12"), p("-8"), p("22"), p("0"), p("0")}, 0},
      {"additional below the general", "IVA", {p("12"), p("8"), p("10"), p("0"), p("0")}, 0},
      {"withholding of two decimals", "IVA", {p("12"), p("8"), p("22"), p("75.25"), p("0")}, 0},
      {"withholding above 100 %", "IVA", {p("12"), p("8"), p("22"), p("175"), p("0")}, 0},
      {"no abbreviation", "  ", {p("12"), p("8"), p("22"), p("0"), p("0")}, -1},
      {"not a number", "IVA", {QStringLiteral("doce"), p("8"), p("22"), p("0"), p("0")}, 0},
  };
  const QString antes = estado();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Emptied for each case so that exactly one balloon can be required: the card stops at its
    // first objection and does not pile up warnings.
    globos.clear();
    auto f = abrir();
    f->txtDescripcion()->setText(QString::fromLatin1(c.siglas));
    for (int i = 0; i < 5; ++i) f->txtAlicuota(i)->setText(c.tasas[i]);
    EXPECT_FALSE(f->Local_GuardarRegistro(false));
    ASSERT_EQ(globos.size(), 1u);
    EXPECT_EQ(globos[0].first, c.caja < 0 ? f->txtDescripcion() : static_cast<QWidget*>(f->txtAlicuota(0)))
        << globos[0].second.toStdString();
    EXPECT_EQ(estado(), antes);
  }
  EXPECT_EQ(recargas, 0);
}

// A statement that fails at any step rolls the whole save back: the rates,
// the schemes, the variables and the company flag stay as they were.
TEST_P(CambioImpuestoUI, UnFalloEnCadaPasoNoDejaNada) {
  using P = AlmacenTasasImpuesto::Paso;
  const QString antes = estado();
  struct Caso {
    P paso;
    int vez;  // 1-based occurrence of that step
  };
  // The steps in a save: the old rates are switched off, three rates and two schemes are written,
  // then the variables and the company flag. Failing at a later occurrence proves that rows
  // already written in the same save are undone too.
  for (const Caso& c : {Caso{P::Desactivar, 1}, Caso{P::Tasa, 1}, Caso{P::Tasa, 2}, Caso{P::Tasa, 3},
                        Caso{P::Esquema, 1}, Caso{P::Esquema, 2}, Caso{P::Variables, 1}, Caso{P::Compania, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.paso) * 10 + c.vez);
    auto f = abrir();
    int visto = 0;
    // Returning false makes the step fail. The counter moves only on the chosen step, because the
    // comparison comes first: for the second Tasa, the first one counts 1 and goes on, the next
    // counts 2 and fails.
    f->Almacen().antesDePaso = [&](P p) { return !(p == c.paso && ++visto == c.vez); };
    escribir(*f, "IVA", {"16", "8", "26", "75", "100"});
    f->chkZonaLibre()->setChecked(true);
    f->chkRetieneIVA()->setChecked(true);
    EXPECT_FALSE(f->Local_GuardarRegistro(false));
    EXPECT_EQ(estado(), antes);
    // Starts as true so that the check passes only if the read really sets it to off.
    bool zona = true;
    AlmacenImpuestos::LeerZonaLibre(db_, zona);  // a missing variable reads as off
    EXPECT_FALSE(zona);
    // No transaction may stay open, or the next case would start inside the failed one.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(recargas, 0);
}

// The identifier is the abbreviation, trimmed and without dots, then the rate in thousandths
// padded to at least three digits: 0.08 gives 080, 0.005 gives 005, and 1 gives 1000. A zero rate
// becomes N/A whatever the abbreviation. Since only one decimal of the percentage fits, 12.04 %
// would share IVA_120 with 12 %, which is why the card refuses it.
TEST(CodigoImpuesto, DeSiglasYPorcentaje) {
  struct Caso {
    const char* siglas;
    const char* tasa;
    const char* codigo;
  };
  for (const Caso& c : {Caso{"I.V.A.", "0.12", "IVA_120"}, Caso{"IVA", "0.08", "IVA_080"},
                        Caso{"IVA", "0.225", "IVA_225"}, Caso{"IVA", "0.75", "IVA_750"}, Caso{"IVA", "1", "IVA_1000"},
                        Caso{"IVA", "0.005", "IVA_005"}, Caso{"IVA", "0", "N/A"}, Caso{" IGV ", "0.18", "IGV_180"}}) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(AlmacenTasasImpuesto::CodigoImpuesto(QString::fromLatin1(c.siglas), T(c.tasa)),
              QString::fromLatin1(c.codigo));
  }
}

// Runs the CambioImpuestoUI cases once for each engine; CodigoImpuesto is a plain TEST that needs
// no database, so it stays out of this.
VELMORA_EN_CADA_MOTOR(CambioImpuestoUI);

}  // namespace
