// The tax breakdown editor as a user works it, on each engine: the exempt
// part first, then a base per tax, worked in place on the document's own
// engine; a tax given a new base keeps its exempt part, and the current
// tax chosen for the document lasts while the editor is used on it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "taxes/ui/frmDesgloseImpuesto.h"
#include "ui/CamposFormulario.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class DesgloseImpuestoUI : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {"INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                          "('IVA_120', 'IVA', 0.12, 'ALICUOTA GENERAL', 0, 1)",
                          "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                          "('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, motor));
    motor.EstablecerMontoGlobal(M("100"), false);
    CamposFormulario::establecerGlobo(
        [this](QWidget* caja, const QString& texto, const QString&, int) { globos.push_back({caja, texto}); });
    CamposFormulario::establecerPitido([this] { ++pitidos; });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    PruebaConEsquema::TearDown();
  }
  std::unique_ptr<frmDesgloseImpuesto> abrir(bool soloLectura = false, bool permitir = false) {
    auto f = std::make_unique<frmDesgloseImpuesto>(&db_);
    f->SoloLectura(soloLectura);
    f->PermitirCambiarImpuesto(permitir);
    f->SetClasePadre(&motor);
    f->show();
    return f;
  }
  static void teclear(QLineEdit* caja, const Monto& v) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, v.aTextoLocal());
  }
  // Types the base for the tax and adds it.
  static void agregar(frmDesgloseImpuesto& f, const char* id, const char* base) {
    f.cmbTipoImpuesto()->setCurrentText(QString::fromLatin1(id));
    teclear(f.txtIngresar(), M(base));
    f.bAgregar_Click();
  }
  const ImpuestoDocumento* impuesto(const char* id) const {
    return motor.Posicion(motor.UbicarIndiceImpuestoPorID(QString::fromLatin1(id)));
  }
  static Monto en(QLineEdit* caja) { return Monto::leer(caja->text()).value_or(Monto(-1)); }

  struct Globo {
    QWidget* caja;
    QString texto;
  };
  std::vector<Globo> globos;
  int pitidos = 0;
  MensajesGuionados mensajes;
  clsImpuesto motor;
};

}  // namespace

TEST_P(DesgloseImpuestoUI, TheExemptPartFirstThenABasePerTax) {
  auto f = abrir();
  EXPECT_EQ(f->lvDesgloseImpuesto()->topLevelItemCount(), 0);
  EXPECT_EQ(en(f->txtExento()), M("100"));
  EXPECT_TRUE(f->txtExento()->isEnabled());
  EXPECT_EQ(Monto::leer(f->lblSujetoIVA()->text()), M("0"));
  ASSERT_FALSE(globos.empty());
  EXPECT_EQ(globos.back().caja, f->txtExento());

  teclear(f->txtExento(), M("150"));
  EXPECT_FALSE(f->ValidarExento());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Debe establecer un monto exento")));

  teclear(f->txtExento(), M("20"));
  EXPECT_TRUE(f->ValidarExento());
  EXPECT_EQ(en(f->txtIngresar()), M("80"));
  agregar(*f, "IVA_120", "80");
  ASSERT_EQ(f->lvDesgloseImpuesto()->topLevelItemCount(), 1);
  EXPECT_EQ(impuesto("IVA_120")->totalBaseImponible, M("80"));
  EXPECT_EQ(impuesto("IVA_120")->totalExento, M("20"));
  EXPECT_EQ(impuesto("IVA_120")->totalImpuesto, M("9.6"));
  EXPECT_EQ(f->Desglose()->Restante(), M("0"));
  EXPECT_FALSE(f->txtExento()->isEnabled());
  EXPECT_EQ(en(f->txtTotalImpuesto()), M("9.6"));
  EXPECT_EQ(en(f->txtTotalGeneral()), M("109.6"));

  // Nothing left: adding is refused with its message, the engine as it was.
  const size_t antes = mensajes.preguntas().size();
  agregar(*f, "IVA_080", "10");
  EXPECT_EQ(mensajes.preguntas().size(), antes + 1);
  EXPECT_EQ(impuesto("IVA_080")->ocurrencias(), 0);

  // Removing the last row gives the whole amount back to the exempt box.
  f->lvDesgloseImpuesto()->setCurrentItem(f->lvDesgloseImpuesto()->topLevelItem(0));
  f->bElim_Click();
  EXPECT_EQ(f->lvDesgloseImpuesto()->topLevelItemCount(), 0);
  EXPECT_EQ(en(f->txtExento()), M("100"));
  EXPECT_TRUE(f->txtExento()->isEnabled());
  EXPECT_EQ(motor.AlicuotasAplicadas(), 0);
}

// A second tax carries no exempt part; a tax given a new base keeps its
// own, so the exempt total does not drop under the user.
TEST_P(DesgloseImpuestoUI, ATaxGivenANewBaseKeepsItsExemptPart) {
  auto f = abrir();
  teclear(f->txtExento(), M("20"));
  ASSERT_TRUE(f->ValidarExento());
  agregar(*f, "IVA_120", "50");
  agregar(*f, "IVA_080", "30");
  EXPECT_EQ(impuesto("IVA_080")->totalExento, M("0"));
  EXPECT_EQ(f->Desglose()->Restante(), M("0"));

  // IVA_080 out, then IVA_120 takes the 30 left on top of its 50.
  for (int i = 0; i < f->lvDesgloseImpuesto()->topLevelItemCount(); ++i)
    if (f->lvDesgloseImpuesto()->topLevelItem(i)->text(0) == QLatin1String("IVA_080"))
      f->lvDesgloseImpuesto()->setCurrentItem(f->lvDesgloseImpuesto()->topLevelItem(i));
  f->bElim_Click();
  EXPECT_EQ(f->Desglose()->Restante(), M("30"));
  agregar(*f, "IVA_120", "80");
  EXPECT_EQ(impuesto("IVA_120")->totalBaseImponible, M("80"));
  EXPECT_EQ(impuesto("IVA_120")->totalExento, M("20"));
  EXPECT_EQ(f->Desglose()->TotalExento(), M("20"));
  EXPECT_EQ(f->Desglose()->Restante(), M("0"));

  // A code the engine does not know: a beep and nothing else.
  const int antes = pitidos;
  motor.EstablecerImpuestoGlobal(motor.UbicarIndiceImpuestoPorID(QStringLiteral("IVA_120")), false, M("50"), M("20"));
  f->LlenarLV();
  agregar(*f, "NOEXISTE", "10");
  EXPECT_EQ(pitidos, antes + 1);
}

TEST_P(DesgloseImpuestoUI, CerrarRefusesAnAmountLeftUnlessReadOnly) {
  auto f = abrir();
  teclear(f->txtExento(), M("20"));
  ASSERT_TRUE(f->ValidarExento());
  agregar(*f, "IVA_120", "50");
  f->bCancelar_Click();
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Falta por registrar todo el monto restante")));
  agregar(*f, "IVA_080", "30");
  f->bCancelar_Click();
  EXPECT_FALSE(f->isVisible());

  motor.EstablecerImpuestoGlobal(motor.UbicarIndiceImpuestoPorID(QStringLiteral("IVA_080")), true, Monto(), Monto());
  auto r = abrir(true);
  EXPECT_FALSE(r->pbPanel()->isVisible());
  EXPECT_FALSE(r->bElim()->isVisible());
  const size_t preguntas = mensajes.preguntas().size();
  r->bCancelar_Click();
  EXPECT_FALSE(r->isVisible());
  EXPECT_EQ(mensajes.preguntas().size(), preguntas);
}

// The exempt choices clear every tax but keep the document's amount,
// scheme and the current tax chosen for it; the chooser shows the
// document's current tax, not the installation's.
TEST_P(DesgloseImpuestoUI, TheCurrentTaxChosenForTheDocumentLasts) {
  motor.EstablecerImpuestoPredeterminado(QStringLiteral("IVA_080"));
  auto f = abrir(false, true);
  EXPECT_EQ(f->cmbTipoImpuestoEstablecer()->currentText(), QStringLiteral("IVA_080"));
  teclear(f->txtExento(), M("0"));
  ASSERT_TRUE(f->ValidarExento());
  agregar(*f, "IVA_120", "100");
  ASSERT_EQ(motor.AlicuotasAplicadas(), 1);

  f->preguntarExento = [] { return 2; };
  f->bColocarComoExento_Click();
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(motor.AlicuotasAplicadas(), 0);
  EXPECT_EQ(motor.MontoBaseGlobal(), M("100"));
  EXPECT_EQ(motor.ImpuestoPredeterminado(), QStringLiteral("IVA_080"));
  EXPECT_TRUE(f->txtExento()->isEnabled());

  f->preguntarExento = [] { return 1; };
  f->bColocarComoExento_Click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Esta operación fue configurada como exenta de IVA"));
  EXPECT_EQ(motor.ImpuestoPredeterminado(), QStringLiteral("IVA_080"));

  // Choosing another current tax: it becomes the document's on closing.
  auto g = abrir(true, true);
  g->cmbTipoImpuestoEstablecer()->setCurrentText(QStringLiteral("IVA_120"));
  g->bCancelar_Click();
  EXPECT_EQ(motor.ImpuestoPredeterminado(), QStringLiteral("IVA_120"));
}

VELMORA_EN_CADA_MOTOR(DesgloseImpuestoUI);
