// The card of documents by totals under QTest, on each engine: the customer
// code box accepts only a registered customer (however it is typed), the
// kind enables the affected invoice, the due days move the due date, a
// typed tax gives the base with the rounding asked, a tax at a rate of 0
// and a document number 0 are refused, and a valid document is reported
// saved only once it is stored, then shown as stored.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../PruebaPorTotales.h"
#include "backoffice/ConsultasDocumentosPorTotales.h"
#include "FabricaImagenesOpciones.h"
#include "IImagenesOpciones.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "preguntas/IDialogosVenta.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
  QString pais;
};

class SeguridadAbierta : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); }
};

// The base the user reads on the printed document.
class DialogosMonto : public IDialogosVenta {
 public:
  std::optional<Monto> base;
  int pedidos = 0;
  bool PedirMontoVenta(const QString&, Monto& valor) override {
    ++pedidos;
    if (!base) return false;
    valor = *base;
    return true;
  }
  // The number prompts, as asked; every one cancelled.
  std::vector<PeticionMonto> numeros;
  bool PedirMontoDocumento(PeticionMonto& p) override {
    numeros.push_back(p);
    return false;
  }
};

class CardPorTotales : public PruebaPorTotales {
 protected:
  void SetUp() override {
    PruebaPorTotales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
    posteo_ = posteo(db_);
    PrestarServicio<IPosteoVenta>(posteo_.get());
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
  }
  void TearDown() override {
    w.reset();
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPorTotales::TearDown();
  }
  void teclearCliente(const char* codigo) {
    w->LlenarCodigo();
    w->cmbCodigo()->lineEdit()->clear();
    QTest::keyClicks(w->cmbCodigo()->lineEdit(), QString::fromLatin1(codigo));
    QTest::keyClick(w->cmbCodigo()->lineEdit(), Qt::Key_Return);
  }
  void teclear(QLineEdit* caja, const char* texto) {
    caja->setText(QString::fromLatin1(texto));
  }

  CompaniaDEF compania_;
  SeguridadAbierta seguridad_;
  DialogosMonto dialogos_;
  std::unique_ptr<PosteoVenta> posteo_;
  MensajesGuionados mensajes_;
  std::unique_ptr<frmDocumentoVenta> w;
};

TEST_P(CardPorTotales, SoloUnClienteRegistradoEmpiezaUnDocumento) {
  const struct {
    const char* tecleado;
    const char* codigo;
    bool empieza;
  } casos[] = {{"NOEXISTE", "NOEXISTE", false}, {"c1", "C1", true}, {"", "", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    mensajes_.limpiar();
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
    teclearCliente(c.tecleado);
    EXPECT_EQ(w->CampoMostrar(), c.empieza);
    EXPECT_EQ(w->Agregar(), c.empieza);
    EXPECT_EQ(w->cmbCodigo()->currentText(), QString::fromLatin1(c.codigo));
    if (!c.empieza) {
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_TRUE(w->lbIntro()->isVisible());
      continue;
    }
    EXPECT_EQ(w->lbNumeroCompra()->text(), QStringLiteral("Nuevo"));
    EXPECT_EQ(w->lblNombreCliente()->text(), QStringLiteral("CLIENTE C1"));
    EXPECT_EQ(w->dtFechaFactura()->date(), QDate(2026, 1, 31));
    EXPECT_EQ(w->txtDiasVence()->text(), QStringLiteral("0"));
    EXPECT_EQ(w->TipoDocumentoSeleccionado(), 0);
    EXPECT_FALSE(w->txtFacturaAfectada()->isEnabled());
    EXPECT_FALSE(w->cmbCodigo()->isEnabled());
  }
}

// A customer's code is its tax id, whole as long as the company country's
// ones are: a Panamanian RUC, a Mexican natural person's RFC, a Dominican
// cédula.
TEST_P(CardPorTotales, ElCodigoDelClienteTomaElLargoDeLaIdentificacionDelPais) {
  const struct {
    const char* pais;
    const char* codigo;
  } casos[] = {{"PA", "2588017-1-831938"}, {"MX", "GODE561231GR8"}, {"DO", "0010123456789"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    compania_.pais = QString::fromLatin1(c.pais);
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'CLIENTE %2')")
            .arg(QLatin1String(c.codigo), QLatin1String(c.pais)));
    mensajes_.limpiar();
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
    teclearCliente(c.codigo);
    EXPECT_TRUE(w->CampoMostrar());
    EXPECT_EQ(w->cmbCodigo()->currentText(), QString::fromLatin1(c.codigo));
    EXPECT_EQ(w->lblNombreCliente()->text(), QStringLiteral("CLIENTE ") + QLatin1String(c.pais));
  }
  compania_.pais.clear();
}

TEST_P(CardPorTotales, TipoDiasEImpuestos) {
  teclearCliente("C1");
  ASSERT_TRUE(w->CampoMostrar());
  // The kind: a note enables its affected invoice.
  for (const auto& [indice, tipo, afectada] : {std::tuple{1, 6, true}, {2, 5, true}, {0, 0, false}}) {
    w->cmbTipoDocumento()->setCurrentIndex(indice);
    emit w->cmbTipoDocumento()->activated(indice);
    EXPECT_EQ(w->TipoDocumentoSeleccionado(), tipo);
    EXPECT_EQ(w->txtFacturaAfectada()->isEnabled(), afectada);
  }
  // 30 days on 31 January: 2 March.
  teclear(w->txtDiasVence(), "30");
  emit w->txtDiasVence()->editingFinished();
  EXPECT_EQ(w->dtFechaVence()->date(), QDate(2026, 3, 2));
  // A tax of 16 at 16 %: base 100, printed as 100.02.
  dialogos_.base = *Monto::leerInvariante(QStringLiteral("100.02"));
  teclear(w->txtImpuesto(0), "16");
  EXPECT_TRUE(w->ValidarImpuesto(0));
  EXPECT_EQ(w->Calculo().Totales().BaseImponible[0], Monto(100));
  EXPECT_EQ(w->Calculo().Totales().RedondeoBase[0], *Monto::leerInvariante(QStringLiteral("0.02")));
  EXPECT_EQ(w->Calculo().Totales().Total, *Monto::leerInvariante(QStringLiteral("116.02")));
  // Class 1 has no rate here: its tax is refused and nothing moves.
  mensajes_.limpiar();
  teclear(w->txtImpuesto(1), "5");
  EXPECT_FALSE(w->ValidarImpuesto(1));
  EXPECT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(w->Calculo().Totales().Total, *Monto::leerInvariante(QStringLiteral("116.02")));
}

TEST_P(CardPorTotales, ValidarGuardaYSoloDespuesLoDice) {
  teclearCliente("C1");
  dialogos_.base.reset();
  teclear(w->txtImpuesto(0), "16");
  ASSERT_TRUE(w->ValidarImpuesto(0));
  teclear(w->txtDiasVence(), "30");
  emit w->txtDiasVence()->editingFinished();
  // Number 0: refused before any question, nothing stored.
  teclear(w->txtDoc(), "0");
  mensajes_.limpiar();
  w->ValidarDocumento(false);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(w->Agregar());
  // A valid number: confirmed, stored, then told, then shown as stored.
  teclear(w->txtDoc(), "1520");
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  w->ValidarDocumento(false);
  ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE EsNota = 1 AND VentaRealizada = 1")), 1);
  const auto& p = mensajes_.preguntas();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].texto, Core::CargarTextoRecurso(10025));
  EXPECT_FALSE(w->Agregar());
  EXPECT_EQ(w->bValidar()->text(), QStringLiteral("Cuentas"));
  EXPECT_EQ(w->idVentaMostrada(), valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt());
  EXPECT_EQ(w->txtDoc()->text(), QStringLiteral("1520"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta IS NOT NULL")), 1);
}

TEST_P(CardPorTotales, AbandonarPreguntaSoloAlEntrar) {
  teclearCliente("C1");
  teclear(w->txtDoc(), "77");
  // No: everything stays as typed.
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  w->bCancelar_Click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, Core::CargarTextoRecurso(35170));
  EXPECT_TRUE(w->CampoMostrar());
  EXPECT_EQ(w->txtDoc()->text(), QStringLiteral("77"));
  // Yes: back to the empty window, the prefix kept, the code box open.
  w->txtControl(0)->setText(QStringLiteral("01"));
  mensajes_.responder(vb::Yes);
  w->bCancelar_Click();
  EXPECT_FALSE(w->CampoMostrar());
  EXPECT_TRUE(w->lbIntro()->isVisible());
  EXPECT_TRUE(w->txtDoc()->text().isEmpty());
  EXPECT_EQ(w->txtControl(0)->text(), QStringLiteral("01"));
  EXPECT_TRUE(w->cmbCodigo()->isEnabled());
  EXPECT_EQ(w->Calculo().Totales().Total, Monto());
  // With no fields shown the button closes the window, asking nothing.
  mensajes_.limpiar();
  w->bCancelar_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_FALSE(w->isVisible());
}

TEST_P(CardPorTotales, AbrirSoloLosDocumentosDeEstaVentanaYSede) {
  sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'OTRA', 'DEF')"));
  const auto guardado = [this](const char* numero) {
    // The printed base 100.02: its adjustment is kept with the tax rows.
    DocumentoPorTotales d = documento(db_, 30, true);
    d.Numero = QString::fromLatin1(numero);
    const ResultadoPosteoVenta r = guardar(d);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  };
  const qint32 propio = guardado("1520");
  const qint32 otraSede = guardado("1521");
  sql(QStringLiteral("UPDATE Ventas SET idSedeCompania = 'OTRA' WHERE idVenta = %1").arg(otraSede));
  const qint32 deArticulos = guardado("1522");
  sql(QStringLiteral("UPDATE Ventas SET EsNota = 0 WHERE idVenta = %1").arg(deArticulos));
  const struct {
    const char* caso;
    qint32 id;
    bool abre;
  } casos[] = {{"another branch's", otraSede, false}, {"an item sale", deArticulos, false}, {"none", -1, false},
               {"this window's", propio, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
    EXPECT_EQ(w->AbrirRegistro(-1, c.id), c.abre);
    EXPECT_EQ(w->CampoMostrar(), c.abre);
    if (!c.abre) continue;
    EXPECT_FALSE(w->Agregar());
    EXPECT_EQ(w->txtDoc()->text(), QStringLiteral("1520"));
    EXPECT_EQ(w->txtControl(0)->text(), QStringLiteral("00"));
    EXPECT_EQ(w->txtControl(1)->text(), QStringLiteral("1520"));
    EXPECT_EQ(w->Calculo().Totales().Total, *Monto::leerInvariante(QStringLiteral("126.02")));
    EXPECT_EQ(w->Calculo().Totales().RedondeoBase[0], *Monto::leerInvariante(QStringLiteral("0.02")));
    EXPECT_TRUE(w->txtExento()->isReadOnly());
    EXPECT_EQ(w->bValidar()->text(), QStringLiteral("Cuentas"));
  }
}

// The search by invoice number asks a whole number (a document number has
// no decimals to cut away); cancelled, nothing is searched and it beeps.
TEST_P(CardPorTotales, LaBusquedaPorNumeroPideUnNumeroEntero) {
  dialogos_.base.reset();
  EXPECT_FALSE(w->AbrirRegistro(ConsultasDocumentosPorTotales::kPorNumero, -1));
  ASSERT_EQ(dialogos_.numeros.size(), 1u);
  EXPECT_TRUE(dialogos_.numeros[0].ModoEntero);
  EXPECT_FALSE(dialogos_.numeros[0].PermitirPorcentaje);
  EXPECT_EQ(dialogos_.numeros[0].Prompt, Core::CargarTextoRecurso(35414));
  EXPECT_EQ(dialogos_.numeros[0].MontoPredeterminado, Monto());
  EXPECT_EQ(dialogos_.pedidos, 0);
  EXPECT_FALSE(w->CampoMostrar());
}

// The posting with the undoing of cash and receivable that an annulment
// needs: this station's box has no closed shift to keep.
class PosteoConAnulacion : public PosteoVenta {
 public:
  using PosteoVenta::PosteoVenta;
  ResultadoPasoVenta AnularMovimientosCaja(clsDB& db, qint32 id) override {
    return {db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCaja SET Monto = 0 WHERE idVenta = ?"), nullptr, {id}),
            {}};
  }
  ResultadoPasoVenta EliminarCuentaPorCobrar(clsDB& db, qint32 id) override {
    return {db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idVenta = ?"), nullptr, {id}), {}};
  }
};

// A picture store that keeps what it is asked to store.
class ImagenesGuardadas : public IImagenesOpciones {
 public:
  explicit ImagenesGuardadas(std::vector<QString>& guardadas, int& adquiridas)
      : guardadas_(guardadas), adquiridas_(adquiridas) {}
  bool Preparar(QWidget*, QWidget*, const QString&, int, int) override { return true; }
  void CargarImagenEnFicha(const QString&, int) override {}
  bool ActualizarImagen(const QString& clave, int, int, bool) override {
    guardadas_.push_back(clave);
    return true;
  }
  void EventoPBFicha_Click() override { ++adquiridas_; }
  void EventoPBFicha_DragDropImagen(const QMimeData*) override {}
  bool EventoPBFicha_DragOverImagen(const QMimeData*) override { return false; }

 private:
  std::vector<QString>& guardadas_;
  int& adquiridas_;
};

class CardPorTotalesGuardado : public CardPorTotales {
 protected:
  void SetUp() override {
    CardPorTotales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto p = std::make_unique<PosteoConAnulacion>(&db_);
    p->Contexto = contexto_;
    posteo_ = std::move(p);
    PrestarServicio<IPosteoVenta>(posteo_.get());
  }
  // A stored document shown in a new window.
  qint32 mostrado(qint32 dias, DocumentoPorTotales::Tipo tipo = DocumentoPorTotales::Factura) {
    DocumentoPorTotales d = documento(db_, dias);
    d.TipoDocumento = tipo;
    if (tipo != DocumentoPorTotales::Factura) {
      d.Numero = QStringLiteral("12");
      d.FacturaAfectada = QStringLiteral("1520");
    }
    const ResultadoPosteoVenta r = guardar(d);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
    EXPECT_TRUE(w->AbrirRegistro(-1, r.Encabezado.idVenta));
    return r.Encabezado.idVenta;
  }
  int anulada(qint32 id) { return valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(); }
};

// Annulling a stored document: asked once, annulled in the sale model's
// transaction (its receivable gone), then the window is empty; No keeps it
// all; while entering nothing happens; a credit note, which gives back, is
// no sale to annul (as no return is) and its button stays off.
TEST_P(CardPorTotalesGuardado, AnularUnDocumentoGuardado) {
  const qint32 factura = mostrado(30);
  EXPECT_TRUE(w->bAnular()->isVisible());
  EXPECT_TRUE(w->bAnular()->isEnabled());
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  w->bAnular_Click();
  EXPECT_EQ(anulada(factura), 0);
  EXPECT_TRUE(w->CampoMostrar());
  EXPECT_EQ(receivables(factura), 1);
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  w->bAnular_Click();
  EXPECT_EQ(anulada(factura), 1);
  EXPECT_EQ(receivables(factura), 0);
  EXPECT_FALSE(w->CampoMostrar());
  EXPECT_TRUE(w->lbIntro()->isVisible());
  EXPECT_TRUE(w->cmbCodigo()->isEnabled());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_FALSE(mensajes_.preguntas().front().texto.contains(QStringLiteral("devoluci")));

  // Entering a document: nothing is asked, nothing written.
  teclearCliente("C1");
  ASSERT_TRUE(w->Agregar());
  EXPECT_FALSE(w->bAnular()->isEnabled());
  mensajes_.limpiar();
  w->bAnular_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // A credit note of another invoice.
  sql(QStringLiteral("DELETE FROM Documentos"));
  const qint32 otra = mostrado(30);
  const qint32 nota = mostrado(30, DocumentoPorTotales::NotaCredito);
  ASSERT_GT(nota, otra);
  EXPECT_FALSE(w->bAnular()->isEnabled());
  mensajes_.limpiar();
  w->bAnular_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(anulada(nota), 0);
}

// The picture: without the image store the user is told it is not
// available; with it, a stored document keeps its picture at once under
// its sale code, a user who may not edit is told so and nothing is kept,
// and a document being entered keeps it only once it is saved.
TEST_P(CardPorTotalesGuardado, LaFotoDelDocumento) {
  const qint32 id = mostrado(30);
  mensajes_.limpiar();
  w->bFoto_Click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")))
      << mensajes_.ultima().texto.toStdString();

  std::vector<QString> guardadas;
  int adquiridas = 0;
  RegistroServicios::Instalar<FabricaImagenesOpciones>(std::make_shared<FabricaImagenesOpciones>(
      [&] { return std::make_unique<ImagenesGuardadas>(guardadas, adquiridas); }));
  struct Retirar {
    ~Retirar() { RegistroServicios::Retirar<FabricaImagenesOpciones>(); }
  } retirar;
  w = std::make_unique<frmDocumentoVenta>();
  w->show();
  ASSERT_TRUE(w->AbrirRegistro(-1, id));
  EXPECT_TRUE(w->bFoto()->isVisible());
  mensajes_.limpiar();
  w->bFoto_Click();
  EXPECT_EQ(adquiridas, 1);
  EXPECT_EQ(guardadas, std::vector<QString>{QString::number(id)});
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // A click on the picture box acquires one and keeps nothing by itself.
  QTest::mouseClick(w->pbpbFoto(), Qt::LeftButton);
  EXPECT_EQ(adquiridas, 2);
  EXPECT_EQ(guardadas.size(), 1u);

  w->PermitirEdicion(false);
  w->bFoto_Click();
  EXPECT_EQ(adquiridas, 2);
  EXPECT_EQ(guardadas.size(), 1u);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No dispone de permisos para guardar esta imagen"));
  w->PermitirEdicion(true);

  // Entering: picked now, kept with the saved document.
  guardadas.clear();
  w->bCancelar_Click();
  teclearCliente("C1");
  w->bFoto_Click();
  EXPECT_EQ(adquiridas, 3);
  EXPECT_TRUE(guardadas.empty());
  teclear(w->txtImpuesto(0), "16");
  ASSERT_TRUE(w->ValidarImpuesto(0));
  teclear(w->txtDoc(), "1999");
  teclear(w->txtDiasVence(), "30");
  emit w->txtDiasVence()->editingFinished();
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  w->ValidarDocumento(false);
  ASSERT_FALSE(w->Agregar());
  EXPECT_EQ(guardadas, std::vector<QString>{QString::number(w->idVentaMostrada())});
}

// The review menu: one entry a mode, the separators at 1, 4 and 6; the
// open button's click is the first entry and the drop-down shows the menu.
TEST_P(CardPorTotales, ElMenuRevisar) {
  const char* textos[] = {"&Todos los documentos de Venta", nullptr, "Todas las &Facturas",
                          "Todas las &Notas de Crédito", nullptr, "Por Código de &Cliente", nullptr,
                          "Por &Número de Factura"};
  ASSERT_NE(w->mnuRevisar(), nullptr);
  for (int k = 0; k < frmDocumentoVenta::kEntradasRevisar; ++k) {
    SCOPED_TRACE(k);
    QAction* a = w->mnuRevisarR(k);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->isSeparator(), textos[k] == nullptr);
    if (textos[k]) EXPECT_EQ(a->text(), QString::fromUtf8(textos[k]));
  }
  auto* flecha = w->findChild<QToolButton*>(QStringLiteral("bAbrirMenu"));
  ASSERT_NE(flecha, nullptr);
  EXPECT_EQ(flecha->menu(), w->mnuRevisar());
  // Entry 7 asks the number of the invoice (cancelled here).
  dialogos_.numeros.clear();
  w->mnuRevisarR(7)->trigger();
  EXPECT_EQ(dialogos_.numeros.size(), 1u);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CardPorTotales);
VELMORA_EN_CADA_MOTOR(CardPorTotalesGuardado);
