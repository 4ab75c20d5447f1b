// The users' kinds of cash movement card on each engine: a new kind, its
// changes, its deletion, "DEF" kept, the system's kinds out of reach, and
// a read-only card without the edit right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "ui/frmOperacionCaja.h"

namespace {

class SeguridadCaja : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{26069, 26070};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
};

class FichaOperacionCaja : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  QString fila(const char* codigo) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Descripcion, Entrada, RequiereBeneficiario, RequiereProveedor, RequiereInfo, "
                               "RequiereDocumento, Usuario, Sistema FROM OperacionCaja WHERE idOperacionCaja = '%1'")
                    .arg(QLatin1String(codigo))) ||
        !q.next())
      return QString();
    QString r = q.value(0).toString() + QLatin1Char('|');
    for (int i = 1; i <= 7; ++i) r += QString::number(q.value(i).toInt());
    return r;
  }
  void teclear(frmOperacionCaja& f, const char* codigo) {
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), QString::fromLatin1(codigo));
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
  SeguridadCaja seguridad_;
  MensajesGuionados mensajes_;
};

TEST_P(FichaOperacionCaja, NuevaCambiadaYBorrada) {
  frmOperacionCaja f;
  ASSERT_TRUE(f.PermisoOK());
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  // Of the shipped kinds only the plain cash-in and cash-out are the
  // shop's; here the shop removed them, and starts its own list.
  ASSERT_EQ(f.cmbCodigo()->count(), 2);
  EXPECT_EQ(f.cmbCodigo()->itemText(0), QStringLiteral("ENTRADA"));
  EXPECT_EQ(f.cmbCodigo()->itemText(1), QStringLiteral("SALIDA"));
  ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("DELETE FROM OperacionCaja WHERE Usuario = 1")));
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_EQ(f.cmbCodigo()->count(), 0);
  mensajes_.responder(vb::Yes);
  teclear(f, "propina");
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.chk(i)->isChecked(), i == 3) << i;
  f.txtDescripcion()->setText(QStringLiteral(" propinas "));
  f.chk(0)->setChecked(true);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(fila("PROPINA"), QStringLiteral("PROPINAS|1001010"));
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("PROPINA")), -1);
  // The first kind of all is counted as it joins the list.
  EXPECT_EQ(f.lblRegistros()->text(), QStringLiteral("Registros: 1"));

  teclear(f, "PROPINA");
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.chk(0)->isChecked());
  f.chk(3)->setChecked(false);
  f.chk(4)->setChecked(true);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_EQ(fila("PROPINA"), QStringLiteral("PROPINAS|1000110"));

  teclear(f, "PROPINA");
  ASSERT_TRUE(f.CampoMostrar());
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_EQ(fila("PROPINA"), QString());
}

TEST_P(FichaOperacionCaja, LasDelSistemaYDefQuedan) {
  const QString apertura = fila("APERTURA");
  ASSERT_FALSE(apertura.isEmpty());
  {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Usuario) VALUES "
                                      "('DEF', 'PREDETERMINADA', 1)")))
        << q.lastError().text().toStdString();
  }
  frmOperacionCaja f;
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  EXPECT_EQ(f.cmbCodigo()->findText(QStringLiteral("APERTURA")), -1);
  // A system code is said to be one, in whatever case it is typed: it is
  // neither shown nor offered as a new kind, and the card waits for another
  // code.
  for (const char* codigo : {"APERTURA", "apertura"}) {
    SCOPED_TRACE(codigo);
    mensajes_.limpiar();
    teclear(f, codigo);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.CampoMostrar());
    EXPECT_FALSE(hubo(QStringLiteral("¿Desea agregar")));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, frmOperacionCaja::TextoOperacionDelSistema(QStringLiteral("APERTURA")));
    EXPECT_EQ(mensajes_.ultima().titulo, f.windowTitle());
    EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("APERTURA"));
    EXPECT_TRUE(f.focusWidget() == f.cmbCodigo() || f.cmbCodigo()->isAncestorOf(f.focusWidget()));
  }
  EXPECT_EQ(fila("APERTURA"), apertura);

  mensajes_.limpiar();
  teclear(f, "def");
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("PREDETERMINADA"));
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
  EXPECT_FALSE(fila("DEF").isEmpty());
}

// F8 saves and closes the card; a save it could not make (a new kind
// without its description) leaves the card as it was: leaving the record
// afterwards and answering No to saving it goes back to the code box, and
// the card stays open for the next code.
TEST_P(FichaOperacionCaja, UnF8QueNoGuardaNoDejaLaFichaCerrandose) {
  frmOperacionCaja f;
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  mensajes_.responder(vb::Yes);  // adding PROPINA
  teclear(f, "PROPINA");
  ASSERT_TRUE(f.CampoMostrar());
  f.chk(0)->setFocus();
  QTest::keyClick(f.chk(0), Qt::Key_Space);
  ASSERT_TRUE(f.chk(0)->isChecked());
  QTest::keyClick(f.chk(0), Qt::Key_F8);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_FALSE(f.RegistroUnico());
  EXPECT_EQ(fila("PROPINA"), QString());

  mensajes_.limpiar();
  mensajes_.responder(vb::No);  // "¿Desea guardar los cambios?"
  QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : f.txtDescripcion();
  QTest::keyClick(foco, Qt::Key_Escape);
  EXPECT_TRUE(hubo(QStringLiteral("¿Desea guardar los cambios?")));
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_EQ(fila("PROPINA"), QString());

  // The same kind given its description: F8 stores it and closes the card.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  teclear(f, "PROPINA");
  ASSERT_TRUE(f.CampoMostrar());
  f.txtDescripcion()->setFocus();
  QTest::keyClicks(f.txtDescripcion(), QStringLiteral("propinas"));
  QTest::keyClick(f.txtDescripcion(), Qt::Key_F8);
  EXPECT_EQ(fila("PROPINA"), QStringLiteral("PROPINAS|0001010"));
  EXPECT_FALSE(f.isVisible());
}

TEST_P(FichaOperacionCaja, SinDerechoDeEdicionSoloSeMira) {
  {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Usuario) VALUES "
                                      "('PROPINA', 'PROPINAS', 1)")));
  }
  seguridad_.permisos = {26069};
  frmOperacionCaja f;
  ASSERT_TRUE(f.PermisoOK());
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  teclear(f, "PROPINA");
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  EXPECT_FALSE(f.chk(0)->isEnabled());
}

VELMORA_EN_CADA_MOTOR(FichaOperacionCaja);

}  // namespace
