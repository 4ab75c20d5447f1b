// The count file window offscreen on each engine: a package read to its
// end hands its lines over, registers the file and closes; a second reading
// of it, a refused line, a package not chosen and a caller that keeps the
// lines in its own transaction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "../PruebaTransporteArchivos.h"
#include "ISeleccionArchivoTransporte.h"
#include "InstalacionTemporal.h"
#include "sincronizacion/IOyenteConteo.h"
#include "sincronizacion/clsDatosTransporteXML.h"
#include "sincronizacion/ui/frmTransporteConteo.h"

namespace {

// Stands in for the dialog where a user picks the package. It returns a path fixed by the test and
// counts the requests, so a test can also prove that nobody was asked.
class SeleccionGuionada : public ISeleccionArchivoTransporte {
 public:
  QString Seleccionar() override {
    ++veces;
    return respuesta;
  }
  // A test that leaves this unset acts out a user who chooses no package.
  QString respuesta;
  int veces = 0;

 private:
  // Declared last, so it is built once the answer and the counter exist and is destroyed before
  // them.
  InstalacionTemporal<ISeleccionArchivoTransporte> instalado_{*this};
};

// The opener: it notes every event and refuses the line numbered
// `rechazar`.
struct Opener : IOyenteConteo {
  QStringList eventos;
  // Lines are numbered from 1, so the default 0 refuses none.
  qint32 rechazar = 0;
  void Iniciado() override { eventos << QStringLiteral("Iniciado"); }
  void Progreso(qint32& NumeroRenglones, qint32& RenglonActual, QString& Item, QString&, QString&, QString&,
                Monto& Cuenta, bool& TodoOK) override {
    // The event is noted before the refusal is decided, so a refused line still appears in the
    // list. Item and amount go through a single arg call, which keeps a % inside the item from
    // being taken as a placeholder.
    eventos << QStringLiteral("%1/%2 %3 %4").arg(RenglonActual).arg(NumeroRenglones).arg(Item, Cuenta.toString());
    if (RenglonActual == rechazar) TodoOK = false;
  }
  void Finalizado(bool& ConExito) override { eventos << QStringLiteral("Finalizado %1").arg(ConExito); }
};

class VentanaTransporteConteo : public PruebaTransporteArchivos {
 protected:
  // Shows the window as its opener does and waits until it closed itself or
  // let the user close it. Its log box writes "..." after each step, then
  // the step's mark.
  void leer(frmTransporteConteo& w) {
    w.show();
    // A visible window with its close button disabled is still reading. The macro runs the event
    // loop while it polls; on a timeout it returns from this helper only, and the test goes on to
    // its own expectations.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible() || w.bCerrar->isEnabled(), 10000);
  }
  // The two halves pin the rounding of the count to half-to-even: 12.5 arrives as 12 and 13.5 as
  // 14. Rounding halves up would give 13 for the first, and truncating would give 13 for the
  // second.
  QByteArray tres() {
    return conteo({renglon(QStringLiteral("A1"), QStringLiteral("12.5")),
                   renglon(QStringLiteral("A2"), QStringLiteral("13.5")),
                   renglon(QStringLiteral("A3"), QStringLiteral("2"))});
  }
  SeleccionGuionada seleccion_;
};

TEST_P(VentanaTransporteConteo, TresRenglonesSeEntreganSeRegistraYCierra) {
  seleccion_.respuesta = paquete(tres());
  Opener o;
  {
    frmTransporteConteo w(local_);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lectura archivo de dispositivo"));
    EXPECT_EQ(w.bCerrar->text(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Progreso de la Operación Actual:"));
    EXPECT_FALSE(w.bCerrar->isEnabled());
    w.Oyente(&o);
    leer(w);
    EXPECT_TRUE(w.LecturaOK());
    EXPECT_FALSE(w.isVisible());
    const QString log = w.txtProceso->toPlainText();
    for (const char* linea : {"Abriendo Archivo... ...OK", "Examinar contenido del archivo... ...OK",
                              "Leyendo: A1, PRINCIPAL... ...OK", "Leyendo: A3, PRINCIPAL... ...OK"})
      EXPECT_TRUE(log.contains(QString::fromUtf8(linea))) << log.toStdString();
  }
  EXPECT_EQ(seleccion_.veces, 1);
  EXPECT_EQ(o.eventos, (QStringList{QStringLiteral("Iniciado"), QStringLiteral("1/3 A1 12"),
                                    QStringLiteral("2/3 A2 14"), QStringLiteral("3/3 A3 2"),
                                    QStringLiteral("Finalizado 1")}));
  EXPECT_EQ(registro(), QStringList{QStringLiteral("ConteoArticulos|") + kGuid + QStringLiteral("|ALMACEN|0")});
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // The same package again: refused before any event, the window stays.
  Opener otro;
  frmTransporteConteo w(local_);
  w.Oyente(&otro);
  leer(w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.LecturaOK());
  EXPECT_TRUE(otro.eventos.isEmpty());
  // Asserted rather than expected, because the next check reads the last message and needs one to
  // exist.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede aplicar archivo"));
  EXPECT_TRUE(w.txtProceso->toPlainText().contains(QStringLiteral("Examinar contenido del archivo... ...ERROR")));
  EXPECT_EQ(registro().size(), 1);
  QTest::mouseClick(w.bCerrar, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
}

TEST_P(VentanaTransporteConteo, UnRenglonRechazadoNoRegistraNada) {
  QStringList r;
  // Five lines with the second refused leave three that must not be delivered, so a reading that
  // carried on would show up in the events.
  for (int i = 1; i <= 5; ++i) r << renglon(QStringLiteral("I%1").arg(i), QString::number(i));
  seleccion_.respuesta = paquete(conteo(r));
  Opener o;
  o.rechazar = 2;
  frmTransporteConteo w(local_);
  w.Oyente(&o);
  leer(w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.bCerrar->isEnabled());
  // Finalizado still arrives after a refusal, carrying 0, so an opener can rely on it to undo its
  // work.
  EXPECT_EQ(o.eventos, (QStringList{QStringLiteral("Iniciado"), QStringLiteral("1/5 I1 1"),
                                    QStringLiteral("2/5 I2 2"), QStringLiteral("Finalizado 0")}));
  EXPECT_TRUE(w.txtProceso->toPlainText().contains(QStringLiteral("Leyendo: I2, PRINCIPAL... ...ERROR")));
  EXPECT_TRUE(registro().isEmpty());
}

TEST_P(VentanaTransporteConteo, LaCajaDeCierreNoDetieneLaLectura) {
  seleccion_.respuesta = paquete(tres());
  frmTransporteConteo w(local_);
  // The user presses the close box and Escape on the first line.
  struct Impaciente : Opener {
    frmTransporteConteo* w = nullptr;
    bool visible = false;
    // Runs inside the reading, so the close requests and the nested event processing happen with a
    // line half delivered. Visibility is recorded here because the window closes itself later on
    // success.
    void Progreso(qint32& n, qint32& r, QString& i, QString& d, QString& a, QString& u, Monto& c, bool& ok) override {
      if (r == 1) {
        w->close();
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
        visible = w->isVisible();
      }
      Opener::Progreso(n, r, i, d, a, u, c, ok);
    }
  } o;
  o.w = &w;
  w.Oyente(&o);
  leer(w);
  EXPECT_TRUE(o.visible);
  // Iniciado, three lines and Finalizado: nothing was cut short and the nested event loop did not
  // start a second reading.
  EXPECT_EQ(o.eventos.size(), 5);
  EXPECT_TRUE(w.LecturaOK());
  EXPECT_EQ(registro().size(), 1);
}

TEST_P(VentanaTransporteConteo, SinPaqueteNoHayEventos) {
  Opener o;
  frmTransporteConteo w(local_);
  w.Oyente(&o);
  leer(w);
  EXPECT_EQ(seleccion_.veces, 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(o.eventos.isEmpty());
  // Compared whole, not searched, to show that the log stops at the opening step.
  EXPECT_EQ(w.txtProceso->toPlainText().trimmed(), QStringLiteral("Abriendo Archivo... ...ERROR"));
}

TEST_P(VentanaTransporteConteo, ElQueAbreRegistraEnSuTransaccion) {
  frmTransporteConteo w(local_);
  // With the path given beforehand the picker is not consulted, hence the count of 0 below.
  w.RutaPaquete(paquete(tres()));
  w.RegistrarAlTerminar(false);
  Opener o;
  w.Oyente(&o);
  leer(w);
  EXPECT_TRUE(w.LecturaOK());
  EXPECT_EQ(seleccion_.veces, 0);
  EXPECT_TRUE(registro().isEmpty());
  ASSERT_NE(w.Archivo(), nullptr);
  // The opener's save fails: the file was not applied.
  ASSERT_TRUE(local_.vBeginTrans());
  // The registration joins the transaction the caller opened, so the rollback takes it away. The
  // same object can then register again in a new transaction without rereading the package.
  ASSERT_TRUE(w.Archivo()->RegistrarEnDB()) << w.Archivo()->Error().toStdString();
  local_.vRollBackTrans();
  EXPECT_TRUE(registro().isEmpty());
  ASSERT_TRUE(local_.vBeginTrans());
  ASSERT_TRUE(w.Archivo()->RegistrarEnDB()) << w.Archivo()->Error().toStdString();
  ASSERT_TRUE(local_.vCommitTrans(false));
  EXPECT_EQ(registro().size(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaTransporteConteo);
