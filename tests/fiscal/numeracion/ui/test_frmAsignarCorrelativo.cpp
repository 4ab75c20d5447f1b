// The fiscal number assignment window, on each engine: only DEF uses it,
// the kinds offered follow the sale's total, a document already issued is
// told, a printer needs its Z, and a valid request registers and closes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "MensajesGuionados.h"
#include "PruebaAsignacion.h"
#include "ServiciosAplicacion.h"
#include "numeracion/ui/frmAsignarCorrelativo.h"

namespace {

using R = AsignacionCorrelativoFiscal::Resultado;

// It puts itself forward as the application service for as long as it lives, so the window's check
// for DEF reaches this object. The count goes up only when the caller wanted the user told.
class AplicacionDEF : public ServiciosAplicacion {
 public:
  bool esDEF = true;
  int avisos = 0;
  AplicacionDEF() { PrestarServicio<ServiciosAplicacion>(this); }
  // The registry is given a bare pointer, so the service is withdrawn before the object it points
  // to is gone.
  ~AplicacionDEF() override { RegistroServicios::Retirar<ServiciosAplicacion>(); }
  bool EsUsuarioDEF(bool avisar) override {
    if (!esDEF && avisar) ++avisos;
    return esDEF;
  }
};

class AsignarCorrelativoUI : public PruebaAsignacion {
 protected:
  AplicacionDEF aplicacion;
  MensajesGuionados mensajes;
};

TEST_P(AsignarCorrelativoUI, SoloDEFLaUsa) {
  aplicacion.esDEF = false;
  const qint32 id = venta("10");
  frmAsignarCorrelativo f(&db_);
  EXPECT_FALSE(f.CargarForm(id));
  // The refusal is told once, while loading, and the accept button is left disabled.
  EXPECT_EQ(aplicacion.avisos, 1);
  EXPECT_FALSE(f.bAceptar()->isEnabled());
  // Nor does a window prepared while DEF was logged in act for another.
  aplicacion.esDEF = true;
  frmAsignarCorrelativo g(&db_);
  ASSERT_TRUE(g.CargarForm(id));
  // The user changes between the load and the click, with the button already enabled. The click
  // must ask again, as what was allowed at load time no longer holds; nothing is written and the
  // window stays.
  aplicacion.esDEF = false;
  g.show();
  QTest::mouseClick(g.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(documentos(id), 0);
  EXPECT_TRUE(g.isVisible());
}

TEST_P(AsignarCorrelativoUI, LosTiposSiguenAlTotalYLasImpresorasVanTrasNinguno) {
  // This row belongs to no sale. It is there only to give the printer list a serial to find.
  sql(QStringLiteral(
      "INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal) VALUES (NULL, 0, 1, 'IF-A')"));
  struct Caso {
    const char* total;
    bool anulada;
    bool facturaActiva;
    bool notaActiva;
    bool notaElegida;
  };
  // A negative total allows only the credit note, and a cancelled sale allows both kinds with the
  // note still chosen. Zero goes with the positive totals: invoice only.
  for (const Caso& k : {Caso{"-5", false, false, true, true}, Caso{"-5", true, true, true, true},
                        Caso{"0", false, true, false, false}, Caso{"12", false, true, false, false}}) {
    SCOPED_TRACE(std::string(k.total) + (k.anulada ? " anulada" : ""));
    const qint32 id = venta(k.total, true, k.anulada);
    frmAsignarCorrelativo f(&db_);
    ASSERT_TRUE(f.CargarForm(id));
    EXPECT_EQ(f.opTipo(0)->isEnabled(), k.facturaActiva);
    EXPECT_EQ(f.opTipo(1)->isEnabled(), k.notaActiva);
    EXPECT_EQ(f.opTipo(1)->isChecked(), k.notaElegida);
    ASSERT_EQ(f.cmbFiscal()->count(), 2);
    EXPECT_EQ(f.cmbFiscal()->itemText(0), QStringLiteral("(Ninguno)"));
    EXPECT_EQ(f.cmbFiscal()->itemText(1), QStringLiteral("IF-A"));
    // The choice without a printer comes first and is the one selected, so a printer is used only
    // if the user picks it.
    EXPECT_EQ(f.cmbFiscal()->currentIndex(), 0);
    EXPECT_EQ(f.dtFecha()->dateTime(), seguridad.ahora);
  }
}

TEST_P(AsignarCorrelativoUI, UnDocumentoYaEmitidoSeDiceYNadaSeEscribe) {
  const qint32 id = venta("30");
  // The stored number 812 with its prefix is told as FA-00812, the number being padded to five
  // digits.
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (") + QString::number(id) +
      QStringLiteral(", 0, 812, 'FA-')"));
  frmAsignarCorrelativo f(&db_);
  ASSERT_TRUE(f.CargarForm(id));
  f.show();
  // The answer is queued before the click because the message comes up, and waits for its answer,
  // inside it.
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.UltimoResultado(), R::YaEmitido);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("FA-00812")));
  EXPECT_EQ(documentos(id), 1);
  // A refusal keeps the window open, and the only document is still the one inserted above.
  EXPECT_TRUE(f.isVisible());
}

TEST_P(AsignarCorrelativoUI, ConImpresoraHaceFaltaLaZYConEllaSeRegistraYCierra) {
  sql(QStringLiteral(
      "INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal) VALUES (NULL, 0, 1, 'IF-A')"));
  const qint32 id = venta("30");
  frmAsignarCorrelativo f(&db_);
  ASSERT_TRUE(f.CargarForm(id));
  f.show();
  // Index 1 is IF-A, as index 0 is the entry for no printer.
  f.cmbFiscal()->setCurrentIndex(1);
  // The same window is tried three times and stays open each time, so a missing Z can be corrected
  // in place. The valid 15 below then goes through without loading again.
  for (const char* z : {"0", "", "x1"}) {
    f.txtZ()->setText(QString::fromLatin1(z));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(f.UltimoResultado(), R::FaltaZ) << z;
    EXPECT_TRUE(f.isVisible());
  }
  EXPECT_EQ(documentos(id), 0);
  f.txtZ()->setText(QStringLiteral("15"));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.UltimoResultado(), R::Hecho);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(valor(QStringLiteral("SELECT Z FROM Documentos WHERE idVenta = ") + QString::number(id)).toInt(), 15);
}

TEST_P(AsignarCorrelativoUI, UnRegistroFallidoSeDiceTrasLaTransaccionYCierra) {
  // The failure comes after the document was written, so the count of zero below shows the
  // rollback and not just a step that never ran.
  registro.falla = RegistroDocumentoGrabado::Falla::FallaDespues;
  const qint32 id = venta("30");
  frmAsignarCorrelativo f(&db_);
  ASSERT_TRUE(f.CargarForm(id));
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.UltimoResultado(), R::Fallido);
  // One message is shown, carrying the text the registration failed with.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("fallo al terminar"));
  EXPECT_EQ(documentos(id), 0);
  // Unlike a missing Z or an issued document, a failed registration closes the window.
  EXPECT_FALSE(f.isVisible());
}

VELMORA_EN_CADA_MOTOR(AsignarCorrelativoUI);

}  // namespace
