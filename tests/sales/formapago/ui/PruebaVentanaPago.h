/*
 * Gives tests a real payment window, keyboard or touch, and drives it with key events. SetUp adds
 * the rows the window reads and points the balloon and beep hooks at the fixture. abrir then
 * creates the window, passes it the rate lookup, modes and payment lines, fills it and waits until
 * it is active, since focus checks depend on that. The static helpers send keys and let the
 * resulting events run. TearDown destroys the window before it removes the hooks and lets the base
 * finish.
 */
#pragma once
// The payment windows on a fresh database of each engine: a card point, a
// bank account, a form in dollars whose rate the test gives, the caller's
// payment lines, scripted questions, and the balloons and beeps recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "ui/CamposFormulario.h"
#include "cobros/ui/frmFormaDePago.h"
#include "cobros/ui/frmFormaDePagoTouch.h"
#include "IdentificadoresReales.h"

inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaVentanaPago : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sesion_.idEstacion = reales::Estacion(1);
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')");
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idTarjeta, idCBDestino) VALUES ('P1', 'TCREDITO', "
        "'VISA', 'CB1')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion, MonedaExtranjera, PermiteVuelto) VALUES ('DOLAR', "
        "'DOLARES', 'USD', 1)");
    // This hook and the beep one hold a pointer to the fixture, so TearDown must clear them before
    // the fixture is destroyed.
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      globos_.push_back({caja, texto});
    });
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
  }
  void TearDown() override {
    // The window goes first, while the database, payment lines and recorders it works with still
    // exist.
    ventana_.reset();
    CamposFormulario::establecerGlobo({});
    CamposFormulario::establecerPitido({});
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }

  // The window as the payment request opens it, shown and active.
  frmFormaDePago& abrir(const char* aPagar, bool tactil = false, bool soloLectura = false, bool banco = false,
                        bool sinEfectivo = false) {
    lineas_.SetAPagar(M(aPagar));
    // Both kinds are held through the base type, so the set-up below is the same for each. Opening
    // another window destroys the previous one and ends the life of the reference returned for it.
    if (tactil)
      ventana_ = std::make_unique<frmFormaDePagoTouch>(nullptr, &db_, sesion_);
    else
      ventana_ = std::make_unique<frmFormaDePago>(nullptr, &db_, sesion_);
    frmFormaDePago& f = *ventana_;
    // The rate is read on each request, so a test may change tasa_ while the window is open.
    f.Reglas().EstablecerBuscarTasa([this](const QString&, Monto& t) {
      if (!tasa_) return false;
      t = *tasa_;
      return true;
    });
    if (soloLectura) f.SoloLectura(true);
    f.ModoBanco(banco);
    f.SinEfectivo(sinEfectivo);
    f.Origen(1);
    f.RenglonesF(&lineas_);
    f.APagar(M(aPagar));
    // EXPECT is used because ASSERT returns without a value and cannot be used in a function that
    // returns a reference.
    EXPECT_TRUE(f.LlenarCodigo());
    EXPECT_TRUE(f.Local_LlenarForm(QString(), true));
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    f.local_FocoPrimerCampo();
    esperar();
    return f;
  }

 public:
  static void esperar() {
    // Handling one event can queue others, hence several passes.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
    esperar();
  }
  // Types into a box as the cashier does: the whole text replaced.
  static void teclear(QLineEdit* e, const char* texto) {
    // With everything selected, the first key replaces the old text. Real key events also pass
    // through the box's filters, which setText would bypass.
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(texto));
  }
  static QWidget* foco() { return QApplication::focusWidget(); }
  static QString texto(const char* t) { return QString::fromUtf8(t); }

 protected:
  // A form picked in the keyboard selector and confirmed with Enter.
  void elegir(frmFormaDePago& f, const char* forma) {
    // A form that is not in the list gives index -1, which clears the selection.
    f.comboFormaPago()->setCurrentIndex(f.comboFormaPago()->findText(texto(forma)));
    f.comboFormaPago()->setFocus();
    esperar();
    enter(f.comboFormaPago());
  }

  struct Globo {
    // Not owned: it identifies the box and may be followed only while its window exists.
    QWidget* caja;
    QString texto;
  };
  SesionCaja sesion_;
  MensajesGuionados guion_;
  clsRenglonFormaDePago lineas_;
  std::unique_ptr<frmFormaDePago> ventana_;
  // Empty means that no rate can be had, and the lookup then answers false.
  std::optional<Monto> tasa_;
  std::vector<Globo> globos_;
  int pitidos_ = 0;
};
