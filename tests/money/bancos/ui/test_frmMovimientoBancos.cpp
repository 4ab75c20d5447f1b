// The bank movements window on each engine: an account's open movements
// with their cells, check boxes and figures, new incomes and expenses
// through the builder (a cheque ends in its voucher), deleting only what
// the window recorded, reconciling by the check box, closing the month
// (a declined closing is no error) and the statements it prints (no
// closing chosen prints nothing).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "ValoresReporte.h"
#include "../CuentaBancoDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "campos/AjustesCampos.h"
#include "bancos/ui/RegistroMovimientoBancos.h"
#include "bancos/ui/frmMovimientoBancos.h"
#include "fichas/FabricaFichas.h"
#include "formato/FormatoValores.h"

namespace {

// The same text serves as the window's title, the title of its notices and the title of the
// statement it prints.
const QString kCaption = QStringLiteral("Movimientos Bancarios");

// The closings as a test stands them in: every call kept, the answers the
// test gives.
struct ConciliacionDePrueba : IConciliacionCuentaBanco {
  // One marking as the window asked for it, before the double changes anything.
  struct Marca {
    qint32 id;
    bool estado;
    QString referencia;
  };
  std::vector<Marca> marcas;
  // What the marking leaves: the state (nothing: as asked) and reference.
  std::optional<bool> estadoFinal;
  QString referenciaFinal;
  ResultadoCierre cierre = ResultadoCierre::Cerrada;
  std::vector<QString> cierres;
  std::vector<std::pair<QString, bool>> elecciones;
  // The closing that the choice returns; an empty text means that none was chosen.
  QString jornadaElegida = QStringLiteral("7");
  int preparados = 0;
  bool preparar = true;

  bool Disponible() const override { return true; }
  // The arguments are recorded before they are overwritten, so marcas holds the request while the
  // two references carry the outcome back to the window. With neither outcome set, the request is
  // accepted as it came.
  void ConciliarMovimiento(qint32 id, bool& estado, QString& referencia) override {
    marcas.push_back({id, estado, referencia});
    if (estadoFinal) estado = *estadoFinal;
    if (!referenciaFinal.isEmpty()) referencia = referenciaFinal;
  }
  ResultadoCierre CerrarJornada(const QString& idCB) override {
    cierres.push_back(idCB);
    return cierre;
  }
  QString ElegirJornada(const QString& idCB, bool soloUltima) override {
    elecciones.emplace_back(idCB, soloUltima);
    return jornadaElegida;
  }
  // Counts the calls, so a test can tell that the balances were prepared before printing; with
  // preparar false the preparation fails.
  bool PrepararSaldosJornadaAbierta() override {
    ++preparados;
    return preparar;
  }
};

// Keeps each report request and prints nothing, so a test can check the number, title and
// parameters.
struct ReportesDePrueba : IServicioReportes {
  std::vector<Solicitud> pedidos;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
};

class VentanaMovimientosBancos : public PruebaCuentaBanco {
 protected:
  void SetUp() override {
    PruebaCuentaBanco::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    nuevo_ = std::make_shared<NuevoMovimientoDePrueba>(db_);
    // Gives CB-1 the 800 its open period starts from; the balances in these tests build on it.
    jornada(2, "CB-1", "800");
    // The four rows mix the cases the figures tell apart: 1 is a reconciled income, 2 an open
    // cheque, 3 an open income with a later release date and 4 a reconciled expense with one. Only
    // row 2 is flagged as recorded by the window, which the deletion test depends on.
    mov({.id = 1, .monto = "100", .fecha = dia(1), .conciliado = true, .info = "DEPOSITO", .beneficiario = "JUAN"});
    mov({.id = 2, .monto = "-30", .fecha = dia(2), .operacion = "CHQ", .ventana = true, .documento = "000123"});
    mov({.id = 3, .monto = "50", .fecha = dia(3), .liberacion = dia(12), .documento = "REF-A", .comision = "1.5"});
    mov({.id = 4, .monto = "-20", .fecha = dia(4), .liberacion = dia(11), .conciliado = true, .retencion = "2"});
  }
  QDateTime dia(int d) { return QDateTime(QDate(2026, 5, d), QTime(10, 0)); }

  // Builds the window with its database, rights and services handed in, and its two dialogs
  // replaced by recorders. The answers are read from the fixture when a dialog is asked for, so a
  // test may change eleccion_ and opcion_ while the window is open.
  std::unique_ptr<frmMovimientoBancos> ventana(bool permiso = true) {
    auto w = std::make_unique<frmMovimientoBancos>(
        &db_, sesion_, [permiso](qint32 p) { return permiso && p == 26084; }, nuevo_, conciliacion_, reportes_);
    w->EstablecerElegirDeLista([this](const QString& sql, QString& clave, const QString& prompt,
                                      const QString& preseleccion) {
      listas_.push_back({sql, prompt, preseleccion});
      clave = eleccion_;
      // An empty choice counts as a cancelled list.
      return !eleccion_.isEmpty();
    });
    w->EstablecerPromptOpciones([this](const QString& titulo, const QStringList& o, qint32 pre) {
      opciones_.push_back({titulo, o.join(QLatin1Char('|')), QString::number(pre)});
      return opcion_;
    });
    return w;
  }
  // The window opened by its card and CB-1 chosen.
  std::unique_ptr<frmMovimientoBancos> abierta() {
    auto w = ventana();
    EXPECT_TRUE(w->PermisoOK());
    EXPECT_TRUE(w->LlenarCodigo());
    w->cmbCuenta()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is raised by hand to make the window load the account.
    emit w->cmbCuenta()->activated(0);
    return w;
  }
  // Finds a row by the id in its first column and returns null when it is not listed. Several
  // callers use the result directly, so they must ask for an id that is on the list.
  static QTreeWidgetItem* fila(frmMovimientoBancos& w, qint32 id) {
    for (int i = 0; i < w.lvMovBancos()->topLevelItemCount(); ++i)
      if (w.lvMovBancos()->topLevelItem(i)->text(0) == QString::number(id)) return w.lvMovBancos()->topLevelItem(i);
    return nullptr;
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  static void seleccionar(frmMovimientoBancos& w, qint32 id) {
    QTreeWidgetItem* it = fila(w, id);
    ASSERT_TRUE(it);
    w.lvMovBancos()->setCurrentItem(it);
  }
  // Formats an expected amount with the default money mask, so the checks do not spell out its
  // separators or symbol.
  static QString dinero(const char* m) { return FormatoValores::formatear(M(m), AjustesCampos().sDefaultMascaraMoneda); }
  // Searches all the messages since the last clearing, not just the latest, and compares the whole
  // text.
  bool dijo(const QString& texto) const {
    for (const auto& p : guion_.preguntas())
      if (p.texto == texto) return true;
    return false;
  }

  // Shared by both recorders. For a list, a is the query, b the prompt and c the preselected key;
  // for the options, a is the title, b the choices joined by | and c the preselected number.
  struct Llamada {
    QString a, b, c;
  };
  MensajesGuionados guion_;
  std::shared_ptr<NuevoMovimientoDePrueba> nuevo_;
  // Handed to the window when it is built. A test that resets it first gives the window a null
  // service, and the window then does the real marking.
  std::shared_ptr<ConciliacionDePrueba> conciliacion_ = std::make_shared<ConciliacionDePrueba>();
  std::shared_ptr<ReportesDePrueba> reportes_ = std::make_shared<ReportesDePrueba>();
  QString eleccion_;
  // Options are numbered from 1; 0 means that none was chosen.
  qint32 opcion_ = 0;
  std::vector<Llamada> listas_, opciones_;
};

TEST_P(VentanaMovimientosBancos, MuestraLosMovimientosAbiertosYLasCifras) {
  auto w = ventana();
  ASSERT_TRUE(w->PermisoOK());
  EXPECT_TRUE(w->PermitirAgregar() && w->PermitirEliminar() && w->PermitirEdicion());
  EXPECT_EQ(w->windowTitle(), kCaption);
  ASSERT_TRUE(w->LlenarCodigo());
  ASSERT_EQ(w->cmbCuenta()->count(), 2);
  EXPECT_EQ(w->cmbCuenta()->itemText(0), QStringLiteral("CB-1"));
  EXPECT_EQ(w->cmbCuenta()->itemText(1), QStringLiteral("CB-2"));
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 0) << "nothing listed before an account is chosen";
  w->cmbCuenta()->setCurrentIndex(0);
  emit w->cmbCuenta()->activated(0);

  const QStringList titulos = {"Código",     "Fecha:",    "Diferido:", "Tipo:",    "Documento:", "Detalles:",
                               "Ingresos:",  "Egresos:",  "Saldo:",    "Comisión", "Ret ISLR"};
  for (int i = 0; i < titulos.size(); ++i) EXPECT_EQ(w->lvMovBancos()->headerItem()->text(i), titulos[i]);
  ASSERT_EQ(w->lvMovBancos()->topLevelItemCount(), 4);
  const QString corta = QStringLiteral("dd-mmm-yy");
  // The ninth cell is a running balance from the opening 800: 900, 870, 920 and 900, with the
  // deferred rows counted too. Amounts carry a leading space, and a cell without an amount holds
  // that space alone.
  const struct {
    qint32 id;
    QStringList celdas;
    bool marcada;
  } filas[] = {
      {1,
       {"1", FormatoValores::formatear(dia(1), corta), "", "DEPEFE", "", "DEPOSITO Beneficiario: JUAN",
        " " + dinero("100"), " ", " " + dinero("900"), " ", " "},
       true},
      {2,
       {"2", FormatoValores::formatear(dia(2), corta), "", "CHQ", "000123", "", " ", " " + dinero("-30"),
        " " + dinero("870"), " ", " "},
       false},
      {3,
       {"3", FormatoValores::formatear(dia(3), corta), FormatoValores::formatear(dia(12), QStringLiteral("ddmmm")),
        "DEPEFE", "REF-A", "", " " + dinero("50"), " ", " " + dinero("920"), " " + dinero("1.5"), " "},
       false},
      {4,
       {"4", FormatoValores::formatear(dia(4), corta), FormatoValores::formatear(dia(11), QStringLiteral("ddmmm")),
        "RET", "", "", " ", " " + dinero("-20"), " " + dinero("900"), " ", " " + dinero("2")},
       true},
  };
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    QTreeWidgetItem* it = w->lvMovBancos()->topLevelItem(r);
    for (int c = 0; c < 11; ++c) EXPECT_EQ(it->text(c), filas[r].celdas[c]) << "column " << c;
    EXPECT_EQ(it->checkState(0) == Qt::Checked, filas[r].marcada);
  }
  EXPECT_EQ(w->lblSI()->text(), dinero("800"));
  // Neither the deferred income nor the deferred expense is available yet:
  // each waits under its own figure.
  const char* figuras[6] = {"900", "50", "870", "-20", "880", "20"};
  const char* captions[6] = {"Total:", "Diferido:", "Disponible:", "Bloqueado:", "Conciliado:", "No concil.:"};
  // Total is 800 + 100 - 30 + 50 - 20 = 900. Available leaves out the deferred 50 and -20, giving
  // 870. Reconciled is 800 + 100 - 20 = 880, and unreconciled is -30 + 50 = 20, so those two add
  // up to the total.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w->lblSF(i)->text(), dinero(figuras[i])) << i;
    EXPECT_EQ(w->lSF(i)->text(), QString::fromUtf8(captions[i]));
  }
  EXPECT_EQ(w->Frame1()->title(), QStringLiteral("Saldo Final Jornada"));
  // Another account shows its own period.
  w->cmbCuenta()->setCurrentIndex(1);
  emit w->cmbCuenta()->activated(1);
  // CB-2 has no movements and no opening balance, so nothing of CB-1 may remain on screen.
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 0);
  EXPECT_EQ(w->lblSI()->text(), dinero("0"));
  EXPECT_EQ(guion_.preguntas().size(), 0u);
}

TEST_P(VentanaMovimientosBancos, SinElDerechoLaFichaNoAbre) {
  auto w = ventana(false);
  EXPECT_FALSE(w->PermisoOK());
  EXPECT_FALSE(w->PermitirAgregar());
  // The refusal also covers filling the window: without the right the accounts are not loaded.
  EXPECT_FALSE(w->LlenarCodigo());
}

TEST_P(VentanaMovimientosBancos, UnChequeNuevoTerminaEnSuComprobante) {
  auto w = abierta();
  eleccion_ = QStringLiteral("CHQ");
  // Button 2 records an expense and button 1 an income. Only the expense asks the builder for the
  // VAT breakdown.
  w->bOperacion(2)->click();
  ASSERT_EQ(nuevo_->pedidos.size(), 1u);
  EXPECT_TRUE(nuevo_->pedidos[0].SolicitarDesgloseIVA);
  EXPECT_EQ(nuevo_->pedidos[0].idCB, QStringLiteral("CB-1"));
  ASSERT_EQ(listas_.size(), 1u);
  EXPECT_EQ(listas_[0].b, QStringLiteral("Favor elegir el tipo de movimiento"));
  EXPECT_EQ(listas_[0].c, QString());
  // The new movement is listed and selected.
  ASSERT_EQ(w->lvMovBancos()->topLevelItemCount(), 5);
  ASSERT_EQ(w->lvMovBancos()->selectedItems().size(), 1);
  // The setup used ids 1 to 4, so the movement just recorded is number 5, and the voucher must
  // name that same id.
  EXPECT_EQ(w->lvMovBancos()->selectedItems()[0]->text(0), QStringLiteral("5"));
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 75);
  EXPECT_EQ(reportes_->pedidos[0].Titulo, QStringLiteral("Comprobante de Cheque"));
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros), QStringList{"idMovimiento:Entero=5"});
  EXPECT_TRUE(reportes_->pedidos[0].VistaPrevia);

  // An income prints nothing; the last choice is offered first.
  eleccion_ = QStringLiteral("DEPEFE");
  nuevo_->monto = QStringLiteral("40");
  w->bOperacion(1)->click();
  ASSERT_EQ(listas_.size(), 2u);
  // The last choice is shared by both buttons: CHQ was picked for the expense and is now
  // preselected for the income.
  EXPECT_EQ(listas_[1].c, QStringLiteral("CHQ"));
  EXPECT_FALSE(nuevo_->pedidos[1].SolicitarDesgloseIVA);
  EXPECT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 6);

  // No operation chosen, or the builder's dialog cancelled: nothing.
  eleccion_.clear();
  w->bOperacion(2)->click();
  // A cancelled list ends the operation before the builder is called, so the count of requests
  // stays at two.
  EXPECT_EQ(nuevo_->pedidos.size(), 2u);
  eleccion_ = QStringLiteral("CHQ");
  nuevo_->cancelar = true;
  // Here the operation is chosen but the builder gives up, so no row is added and no voucher is
  // printed, even for a cheque.
  w->bOperacion(2)->click();
  EXPECT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 6);
}

TEST_P(VentanaMovimientosBancos, ElMenuDeChequeSoloParaUnCheque) {
  auto w = abierta();
  seleccionar(*w, 2);
  // The menu follows the operation of the selected row: row 2 is a CHQ, row 1 a DEPEFE.
  EXPECT_TRUE(w->mnuCheque()->isEnabled());
  seleccionar(*w, 1);
  EXPECT_FALSE(w->mnuCheque()->isEnabled());
  seleccionar(*w, 2);
  w->mnuCheque()->trigger();
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros), QStringList{"idMovimiento:Entero=2"});
}

TEST_P(VentanaMovimientosBancos, EliminaSoloLoQueLaVentanaRegistro) {
  auto w = abierta();
  // No row: told, nothing asked.
  w->lvMovBancos()->clearSelection();
  w->bEliminar()->click();
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  EXPECT_EQ(guion_.ultima().titulo, kCaption);

  // Not of this window: refused, kept.
  seleccionar(*w, 1);
  // The Yes answers the confirmation, which comes before the refusal; the refusal itself is a
  // notice without a scripted answer and is one of the three counted at the end.
  guion_.responder(vb::Yes);
  w->bEliminar()->click();
  EXPECT_EQ(guion_.ultima().texto,
            QStringLiteral("No se pudo eliminar elemento, favor trate de reversarlo con otro movimiento"));
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 1")), 1);

  // The window's own, answered No, then Yes.
  seleccionar(*w, 2);
  guion_.responder(vb::No);
  w->bEliminar()->click();
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("¿Seguro desea eliminar este elemento?"));
  // No is the default button, so a hasty Enter deletes nothing.
  EXPECT_EQ(guion_.ultima().estilo, vb::YesNo | vb::DefaultButton2 | vb::Exclamation);
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 2")), 1);
  guion_.responder(vb::Yes);
  w->bEliminar()->click();
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Elemento eliminado con éxito"));
  // Checked in the table as well as in the list, since a row could vanish from the screen and
  // still be stored.
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 2")), 0);
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 3);
  EXPECT_EQ(guion_.sinGuion(), 3) << "only the three notices went unscripted";
}

TEST_P(VentanaMovimientosBancos, LaCasillaConciliaConLaReferenciaDeLaFila) {
  auto w = abierta();
  // Numeric document: handed as the reference; the marking keeps it.
  fila(*w, 2)->setCheckState(0, Qt::Checked);
  ASSERT_EQ(conciliacion_->marcas.size(), 1u);
  EXPECT_EQ(conciliacion_->marcas[0].id, 2);
  EXPECT_TRUE(conciliacion_->marcas[0].estado);
  EXPECT_EQ(conciliacion_->marcas[0].referencia, QStringLiteral("000123"));
  EXPECT_EQ(fila(*w, 2)->checkState(0), Qt::Checked);
  // After a marking the cell shows the reference followed by a space, where loading showed
  // "000123" without one.
  EXPECT_EQ(fila(*w, 2)->text(4), QStringLiteral("000123 "));

  // A document that is no number is handed all the same; the reference
  // the marking used is shown.
  conciliacion_->referenciaFinal = QStringLiteral("REF-A");
  fila(*w, 3)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(conciliacion_->marcas[1].referencia, QStringLiteral("REF-A"));
  EXPECT_EQ(fila(*w, 3)->text(4), QStringLiteral("REF-A "));
  conciliacion_->referenciaFinal.clear();

  // A marking turned back (the prompt cancelled, or closed meanwhile).
  conciliacion_->estadoFinal = true;
  // Row 4 starts reconciled. The window asks to unmark it, the double answers that it stays
  // marked, and the box has to go back to checked.
  fila(*w, 4)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(conciliacion_->marcas[2].estado);
  EXPECT_EQ(fila(*w, 4)->checkState(0), Qt::Checked);
  // Setting the box back changes the item once more, so the window must tell its own correction
  // from a user's click or it would send a fourth request.
  EXPECT_EQ(conciliacion_->marcas.size(), 3u) << "turning the box back is no new request";
}

// Through the window and the real marking: a row whose document is no
// number is reconciled with it, nothing asked and nothing overwritten; a
// row without one asks for the bank's number.
TEST_P(VentanaMovimientosBancos, LaCasillaConservaLaReferenciaGuardadaDeLaFila) {
  struct Permisivo : ServiciosSeguridad {
    bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
      if (autorizadoPor) autorizadoPor->clear();
      return true;
    }
  };
  // The registry outlives this test, so the service is taken out again at the end.
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<Permisivo>());
  mov({.id = 5, .monto = "15", .fecha = dia(5), .documento = "A-123"});
  // Has to come before the window is built, because the window receives the service in its
  // constructor.
  conciliacion_.reset();
  {
    // The window lives in an inner block so that it is destroyed before the security service is
    // withdrawn.
    auto w = abierta();
    const struct {
      qint32 id;
      const char* tecleo;
      const char* queda;
    } casos[] = {{5, nullptr, "A-123"}, {3, nullptr, "REF-A"}, {2, nullptr, "000123"}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.id);
      // Starts each case with no messages, so the check for unasked questions concerns this row
      // alone.
      guion_.limpiar();
      QTreeWidgetItem* it = fila(*w, c.id);
      ASSERT_TRUE(it);
      it->setCheckState(0, Qt::Checked);
      EXPECT_TRUE(guion_.preguntas().empty()) << "asked for a reference the row has";
      EXPECT_EQ(it->checkState(0), Qt::Checked);
      EXPECT_EQ(it->text(4), QString::fromUtf8(c.queda) + u' ');
      // The trailing space belongs to the cell only; the stored document stays exactly as it was.
      EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = %1").arg(c.id))
                    .toString(),
                QString::fromUtf8(c.queda));
      EXPECT_EQ(valor(QStringLiteral("SELECT Conciliado FROM MovimientoBancos WHERE idMovimiento = %1").arg(c.id))
                    .toInt(),
                1);
    }
    // Row 1 has no document: the number is asked and stored.
    guion_.limpiar();
    guion_.responderTexto(QStringLiteral("4501"));
    // Row 1 starts reconciled, so it has to be unmarked before marking it can ask for a number.
    fila(*w, 1)->setCheckState(0, Qt::Unchecked);
    fila(*w, 1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1")).toString(),
              QStringLiteral("4501"));
    EXPECT_EQ(fila(*w, 1)->text(4), QStringLiteral("4501 "));
  }
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

TEST_P(VentanaMovimientosBancos, UnCierreDeclinadoNoEsUnError) {
  auto w = abierta();
  const QString error = QStringLiteral("Error al intentar cerrar jornada");
  // The question answered No: no closing.
  guion_.responder(vb::No);
  w->bCierre()->click();
  EXPECT_EQ(guion_.ultima().titulo, QStringLiteral("Se está a punto de realizar un cierre de jornada"));
  EXPECT_TRUE(guion_.ultima().texto.endsWith(QStringLiteral("\r\n\r\n¿Seguro desea realizar el cierre?")));
  // A No to the question must stop before the closing service is called at all.
  EXPECT_TRUE(conciliacion_->cierres.empty());

  // Declined inside the closing, or nothing to close: nothing more said.
  conciliacion_->cierre = IConciliacionCuentaBanco::ResultadoCierre::NoRealizada;
  guion_.responder(vb::Yes);
  w->bCierre()->click();
  ASSERT_EQ(conciliacion_->cierres.size(), 1u);
  // Looks through all the messages so far, so an error followed by another notice would be caught
  // too.
  EXPECT_FALSE(dijo(error));

  conciliacion_->cierre = IConciliacionCuentaBanco::ResultadoCierre::Fallida;
  guion_.responder(vb::Yes);
  w->bCierre()->click();
  EXPECT_EQ(guion_.ultima().texto, error);
  // A failed closing prints no statement.
  EXPECT_TRUE(reportes_->pedidos.empty());

  // Done: told, reloaded, the newest closing's statement printed.
  conciliacion_->cierre = IConciliacionCuentaBanco::ResultadoCierre::Cerrada;
  // The double closes nothing in the database, so the test stamps the reconciled rows 1 and 4
  // itself. The reload then has something to drop, leaving rows 2 and 3.
  sql("UPDATE MovimientoBancos SET idJornada = 2 WHERE Conciliado = 1");
  guion_.responder(vb::Yes);
  w->bCierre()->click();
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Cierre de jornada realizado con éxito"));
  EXPECT_EQ(w->lvMovBancos()->topLevelItemCount(), 2);
  ASSERT_EQ(conciliacion_->elecciones.size(), 1u);
  EXPECT_TRUE(conciliacion_->elecciones[0].second) << "only the newest closing offered";
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 74);
  // The 7 is the closing the double returned from the choice, not the 2 stamped on the rows.
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros), (QStringList{"idCuenta:Codigo=CB-1", "idJornada:Entero=7"}));
  EXPECT_EQ(reportes_->pedidos[0].Titulo, kCaption);
  EXPECT_TRUE(opciones_.empty()) << "the newest closing's statement asks no scope";
}

TEST_P(VentanaMovimientosBancos, LosEstadosDeCuentaQueImprime) {
  auto w = abierta();
  // No scope chosen: nothing.
  opcion_ = 0;
  w->mnuReporte()->trigger();
  ASSERT_EQ(opciones_.size(), 1u);
  EXPECT_EQ(opciones_[0].a, QStringLiteral("Favor seleccionar ámbito"));
  EXPECT_EQ(opciones_[0].b, QStringLiteral("Esta jornada|Jornada Anterior"));
  // The current period is preselected.
  EXPECT_EQ(opciones_[0].c, QStringLiteral("1"));
  EXPECT_TRUE(reportes_->pedidos.empty());

  // This period: the balances prepared first, no closing number.
  opcion_ = 1;
  w->mnuReporte()->trigger();
  EXPECT_EQ(conciliacion_->preparados, 1);
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  // The open period has no closing yet, so the request carries the account alone.
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros), QStringList{"idCuenta:Codigo=CB-1"});

  // A previous closing with none chosen prints nothing.
  opcion_ = 2;
  conciliacion_->jornadaElegida.clear();
  w->mnuReporte()->trigger();
  ASSERT_EQ(conciliacion_->elecciones.size(), 1u);
  // Here the choice covers all the closings, unlike after a closing, where only the newest is
  // offered.
  EXPECT_FALSE(conciliacion_->elecciones[0].second);
  EXPECT_EQ(reportes_->pedidos.size(), 1u);
  conciliacion_->jornadaElegida = QStringLiteral("3");
  // The cheque report goes through the same two choices, the scope and then the closing, and adds
  // the operation as a third parameter.
  w->mnuReporteC()->trigger();
  ASSERT_EQ(reportes_->pedidos.size(), 2u);
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[1].Parametros),
            (QStringList{"idCuenta:Codigo=CB-1", "idJornada:Entero=3", "idOperacionBanco:Codigo=CHQ"}))
      << "the cheques by their operation's code, not by a condition";
  EXPECT_EQ(reportes_->pedidos[1].Titulo, QStringLiteral("Cheques emitidos"));

  // Balances that could not be prepared would print a wrong statement.
  opcion_ = 1;
  conciliacion_->preparar = false;
  w->mnuReporte()->trigger();
  // The failed preparation stops the request, so the count stays at the two earlier reports.
  EXPECT_EQ(reportes_->pedidos.size(), 2u);

  // No account chosen.
  w->cmbCuenta()->setCurrentIndex(-1);
  w->mnuReporte()->trigger();
  EXPECT_EQ(guion_.ultima().texto, QStringLiteral("Favor especifique primero una cuenta"));
  EXPECT_EQ(reportes_->pedidos.size(), 2u);
}

TEST_P(VentanaMovimientosBancos, SalirSoloOculta) {
  auto w = abierta();
  w->show();
  w->bCancelar()->click();
  EXPECT_FALSE(w->isVisible());
  w->show();
  // Closing has to behave like the exit button. If it destroyed the window, the next line would
  // read a deleted object and the unique_ptr would delete it twice.
  w->close();
  EXPECT_FALSE(w->isVisible());
}


// Every right granted, for the closings the window does for real.
struct TodosLosDerechos : ServiciosSeguridad {
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    // The name of an authorising user is optional: it is emptied when the caller asks for it, as
    // nobody else had to authorise.
    if (autorizadoPor) autorizadoPor->clear();
    return true;
  }
};

// The same account and movements as the base fixture, but with the marking and the closing done
// for real against the database.
class VentanaConCierres : public VentanaMovimientosBancos {
 protected:
  void SetUp() override {
    VentanaMovimientosBancos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Installed after the base setup and only when that succeeded.
    RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<TodosLosDerechos>());
    conciliacion_.reset();
  }
  void TearDown() override {
    // Withdrawn before the base teardown, so the next test does not find every right granted.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    VentanaMovimientosBancos::TearDown();
  }
  std::unique_ptr<frmMovimientoBancos> conCierres() {
    auto w = std::make_unique<frmMovimientoBancos>(
        &db_, sesion_, [](qint32) { return true; }, nuevo_, nullptr, reportes_);
    EXPECT_TRUE(w->LlenarCodigo());
    w->cmbCuenta()->setCurrentIndex(0);
    emit w->cmbCuenta()->activated(0);
    return w;
  }
};

TEST_P(VentanaConCierres, MarcaYCierraElMesDeLaCuenta) {
  auto w = conCierres();
  // The cheque is marked with its own number as the reference.
  fila(*w, 2)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(fila(*w, 2)->checkState(0), Qt::Checked);
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 2 AND Conciliado = 1 AND Documento = '000123'")), 1);

  // Declining to leave the unreconciled deposit open is no error.
  guion_.responder(vb::Yes).responder(vb::No);
  w->bCierre()->click();
  EXPECT_FALSE(dijo(QStringLiteral("Error al intentar cerrar jornada")));
  // The only row is the one from the setup, so declining wrote no new closing.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM JornadaBancos")).toInt(), 1);

  // Forgets the first attempt, so the later checks for the error and success texts concern only
  // the second.
  guion_.limpiar();
  // The first Yes confirms the closing, the second accepts leaving the unreconciled deposit open.
  guion_.responder(vb::Yes).responder(vb::Yes);
  w->bCierre()->click();
  EXPECT_TRUE(dijo(QStringLiteral("Cierre de jornada realizado con éxito")));
  EXPECT_FALSE(dijo(QStringLiteral("Error al intentar cerrar jornada")));
  // 800 + 100 - 30 - 20 stamped; the deferred deposit stays open.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM JornadaBancos WHERE Valido = 1 AND SaldoInicial = 800 AND "
                                 "SaldoFinal = 850"))
                .toInt(),
            1);
  ASSERT_EQ(w->lvMovBancos()->topLevelItemCount(), 1);
  EXPECT_EQ(w->lvMovBancos()->topLevelItem(0)->text(0), QStringLiteral("3"));
  // The closing's final balance opens the new period, and with the pending 50 the total is 900 as
  // before.
  EXPECT_EQ(w->lblSI()->text(), dinero("850"));
  EXPECT_EQ(w->lblSF(0)->text(), dinero("900"));
  // The closed rows are the closing's: the window cannot delete them.
  EXPECT_EQ(w->Motor().Eliminar(2), MovimientosBancoCuenta::Eliminacion::Rechazado);
}

// Through the real marking: the reconciled and unreconciled figures follow
// each box at once (a marking turned back moves nothing), the other figures
// stay, and a refresh reads back what the boxes showed.
TEST_P(VentanaConCierres, LasCifrasConciliadasSiguenCadaCasilla) {
  auto w = conCierres();
  // Starting from 880 and 20, marking -30 gives 850 and 50, and marking 50 gives 900 and 0.
  // Unmarking 100 gives 800 and 100, and unmarking -30 gives 830 and 70. The last step is
  // cancelled and moves nothing. Each pair adds up to the total of 900.
  const struct {
    qint32 id;
    bool marcar;
    bool referenciaCancelada;
    const char* conciliado;
    const char* noConciliado;
  } pasos[] = {
      {2, true, false, "850", "50"},  {3, true, false, "900", "0"},   {1, false, false, "800", "100"},
      {2, false, false, "830", "70"}, {1, true, true, "830", "70"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.id).arg(p.marcar).toStdString());
    guion_.limpiar();
    // Row 1 has no document, so marking it asks for a number; the false makes that prompt a
    // cancelled one.
    if (p.referenciaCancelada) guion_.responderTexto(QString(), false);
    fila(*w, p.id)->setCheckState(0, p.marcar ? Qt::Checked : Qt::Unchecked);
    // After the cancelled prompt the box must be clear again although the step tried to check it.
    EXPECT_EQ(fila(*w, p.id)->checkState(0) == Qt::Checked, p.marcar && !p.referenciaCancelada);
    EXPECT_EQ(w->lblSF(4)->text(), dinero(p.conciliado));
    EXPECT_EQ(w->lblSF(5)->text(), dinero(p.noConciliado));
    const char* otras[4] = {"900", "50", "870", "-20"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->lblSF(i)->text(), dinero(otras[i])) << i;
    EXPECT_EQ(w->lblSI()->text(), dinero("800"));
  }
  w->bRefrescar()->click();
  // The same figures as after the last step, now worked out from the stored rows, so the running
  // updates and a full load agree.
  EXPECT_EQ(w->lblSF(4)->text(), dinero("830"));
  EXPECT_EQ(w->lblSF(5)->text(), dinero("70"));
}

TEST(FichaMovimientosBancos, LaFicha61AbreLaVentanaDeMovimientosBancarios) {
  // Registers the card's builder; the factory cannot create card 61 before this.
  RegistrarMovimientoBancos();
  ASSERT_TRUE(FabricaFichas::Registrada(61));
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(61, 0));
  // The factory returns the general card type; the cast gives null if number 61 were registered to
  // another window.
  auto* w = qobject_cast<frmMovimientoBancos*>(ficha.get());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), kCaption);
  EXPECT_EQ(w->Ficha(), 61);
  // The tag is the same right that the window asks for before it opens.
  EXPECT_EQ(w->property("tag").toInt(), 26084);
  // Without the program's database the window may not be used.
  EXPECT_FALSE(w->PermisoOK());
  EXPECT_FALSE(w->LlenarCodigo());
  // Takes the registration out again so that it does not reach other tests.
  FabricaFichas::Quitar(61);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaMovimientosBancos);
// The derived fixture is a suite of its own to GoogleTest, so it needs its own instantiation; the
// one above does not cover it. The card test is a plain TEST and needs none.
VELMORA_EN_CADA_MOTOR(VentanaConCierres);
