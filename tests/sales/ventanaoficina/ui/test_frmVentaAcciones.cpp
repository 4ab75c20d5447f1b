// The office sales window's actions on a stored sale: each correction
// goes through its right and the row's stamp, tells the user only after
// the commit, and a sale changed at another station closes the window
// with "Conflicto de concurrencia"; the review menu follows right 408.
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "PruebaVentaOficina.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosCuentas.h"
#include "ServiciosNube.h"
#include "SeguridadOficinaPrueba.h"
#include "dialogos/DialogosInstalados.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "taxes/clsImpuesto.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

class frmVentaAcciones : public PruebaVentaOficina {
 protected:
  void SetUp() override {
    PruebaVentaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadOficinaPrueba>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    sql("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('DEF', 'NORTE', 'N')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'DOS')");
    sql("INSERT INTO Ventas (idCliente, idSede, idUsuario, idCompania, idSedeCompania, VentaRealizada, PuntoDeVenta, "
        "SubTotal, GranTotal, FechaCreacion) VALUES ('DEF', 'DEF', 'DEF', 'DEF', 'DEF', 1, 0, 10, 10, "
        "'2026-01-01 10:00:00')");
    id_ = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaVentaOficina::TearDown();
  }
  void sql(const char* t) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(t))) << t;
  }
  QVariant valor(const char* t) {
    QSqlQuery q(db());
    if (!q.exec(QString::fromUtf8(t)) || !q.next()) return {};
    return q.value(0);
  }
  // The window showing the stored sale.
  frmVenta& conVentaGuardada() {
    frmVenta& f = ventana();
    f.NuevoRegistroVenta();
    EXPECT_TRUE(f.VentaActual->Abrir(id_, true));
    f.Agregar(false);
    f.CampoMostrar(true);
    return f;
  }
  void otraEstacionCambiaLaVenta() { sql("UPDATE Ventas SET RWVS = RWVS + 1"); }
  qint64 sello() { return valor("SELECT RWVS FROM Ventas").toLongLong(); }
  int eventos() { return valor("SELECT COUNT(*) FROM Eventos WHERE CodigoRegistroNumerico > 0").toInt(); }

  std::shared_ptr<SeguridadOficinaPrueba> seguridad_;
  qint32 id_ = 0;
};

TEST_P(frmVentaAcciones, EachCorrectionTellsAfterTheCommitAndAConflictClosesTheWindow) {
  struct Caso {
    const char* nombre;
    std::function<void(frmVenta&)> preparar, accion;
    const char* columna;
    const char* despues;
    qint32 permiso;
    std::function<QString(const EncabezadoVenta&)> enDocumento;
  };
  const Caso casos[] = {
      {"notes",
       [](frmVenta& f) {
         f.PreguntarDescripcion = [](const QString&, bool& modificado) {
           modificado = true;
           return QStringLiteral("  nota nueva ");
         };
       },
       [](frmVenta& f) { f.lblPanel_Click(8); }, "Notas", "nota nueva", 290,
       [](const EncabezadoVenta& e) { return e.Notas; }},
      {"category",
       [](frmVenta& f) {
         f.PedirCategoria = [](QString& c) {
           c = QStringLiteral("CAT");
           return true;
         };
       },
       [](frmVenta& f) { f.lblPanel_DblClick(5); }, "Categoria", "CAT", 335,
       [](const EncabezadoVenta& e) { return e.Categoria; }},
      {"customer branch",
       [](frmVenta& f) {
         f.PedirElementoLista = [](const QString&, QString& clave, const QString&) {
           clave = QStringLiteral("NORTE");
           return true;
         };
       },
       [](frmVenta& f) { f.bCambiarSede_Click(); }, "idSede", "NORTE", 290,
       [](const EncabezadoVenta& e) { return e.idSede; }},
      {"customer chosen on the card",
       [](frmVenta& f) {
         f.AbridorFichas = [](const ArgumentosAbrirFicha&) {
           ResultadoAbrirFicha r;
           r.Abierta = true;
           r.Clave = QStringLiteral("C2");
           return r;
         };
       },
       [](frmVenta& f) { f.bAbrirCliente_Click(); }, "idCliente", "C2", 290,
       [](const EncabezadoVenta& e) { return e.idCliente; }},
  };
  for (const Caso& c : casos) {
    for (const bool conflicto : {false, true}) {
      SCOPED_TRACE(std::string(c.nombre) + (conflicto ? ", changed at another station" : ", kept"));
      sql("UPDATE Ventas SET Notas = NULL, Categoria = NULL, idSede = 'DEF', idCliente = 'DEF'");
      entorno_->permisos.insert(c.permiso);
      frmVenta& f = conVentaGuardada();
      c.preparar(f);
      if (conflicto) otraEstacionCambiaLaVenta();
      const qint64 antes = sello();
      const int eventosAntes = eventos();
      mensajes.limpiar();
      c.accion(f);
      const QString columna =
          valor(QStringLiteral("SELECT %1 FROM Ventas").arg(QLatin1String(c.columna)).toUtf8().constData()).toString();
      if (conflicto) {
        EXPECT_NE(columna, QLatin1String(c.despues));
        EXPECT_EQ(sello(), antes);
        EXPECT_EQ(eventos(), eventosAntes);
        ASSERT_FALSE(mensajes.preguntas().empty());
        EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Conflicto de concurrencia"));
        EXPECT_EQ(f.Descargas(), 1);
      } else {
        EXPECT_EQ(columna, QLatin1String(c.despues));
        EXPECT_GT(sello(), antes);
        EXPECT_EQ(eventos(), eventosAntes + 1);
        EXPECT_EQ(f.Descargas(), 0);
        // The document was read again after the commit.
        ASSERT_TRUE(f.TieneVenta());
        EXPECT_EQ(c.enDocumento(f.VentaActual->Encabezado()), QLatin1String(c.despues));
      }
    }
  }
}

// Without right 408 the lists of every sale are offered disabled, drafts,
// sales to validate and valid sales without invoice enabled.
TEST_P(frmVentaAcciones, TheReviewMenuFollowsTheReviewRight) {
  for (const bool revisar : {false, true}) {
    SCOPED_TRACE(revisar);
    if (revisar) entorno_->permisos.insert(frmVenta::kPermisoRevisarTodo);
    menus.clear();
    frmVenta& f = ventana();
    f.bAbrir_Click();
    ASSERT_EQ(menus.size(), 1u);
    std::map<qint32, bool> habilitada;
    for (QAction* a : menus[0]->actions())
      if (a->data().isValid()) habilitada[a->data().toInt()] = a->isEnabled();
    for (const qint32 i : {0, 1, 4}) EXPECT_TRUE(habilitada.at(i)) << i;
    for (const qint32 i : {3, 7, 8, 10, 11, 12, 13, 14}) EXPECT_EQ(habilitada.at(i), revisar) << i;
  }
}

// Removing an issued document's number: only the user DEF is asked, and a
// closed category list changes nothing.
TEST_P(frmVentaAcciones, ActionsThatDoNothingWriteNothing) {
  frmVenta& f = conVentaGuardada();
  f.lblNumeracion_[2]->setText(QStringLiteral("10"));
  const qint64 antes = sello();
  mensajes.limpiar();
  f.lblNumeracion_DblClick(2);
  EXPECT_TRUE(mensajes.preguntas().empty()) << "a user other than DEF is not even asked";
  entorno_->permisos.insert(335);
  f.PedirCategoria = [](QString& c) {
    c.clear();
    return false;
  };
  f.lblPanel_DblClick(5);
  EXPECT_EQ(sello(), antes);
  EXPECT_EQ(eventos(), 0);
  EXPECT_EQ(f.Descargas(), 0);
}

// The invoice entries on the fiscal printer: the walk-in customer without
// 174 is refused with its own text before the printer is reached; with the
// right the sale is printed once and the window leaves the sale.
TEST_P(frmVentaAcciones, TheFiscalInvoiceAsksTheRightBeforeThePrinter) {
  for (const bool derecho : {false, true}) {
    SCOPED_TRACE(derecho);
    seguridad_->concedidos.clear();
    if (derecho) seguridad_->concedidos.insert(174);
    frmVenta& f = conVentaGuardada();
    int impresas = 0;
    f.AjustarServiciosEmision = [&](EmisionDocumentoOficina::Servicios& s) {
      s.ImpresoraFiscalHabilitada = [] { return true; };
      s.ImprimirVentaFiscal = [&](qint32) {
        ++impresas;
        return true;
      };
      s.ImprimirFacturaReporte = [](qint32, const EmisionDocumentoOficina::Reporte&) {
        ADD_FAILURE() << "the report path is no way around the right";
        return false;
      };
    };
    mensajes.limpiar();
    EXPECT_EQ(f.mnuEmitirEmitir_Click(2), derecho);
    EXPECT_EQ(impresas, derecho ? 1 : 0);
    bool refusal = false;
    for (const auto& m : mensajes.preguntas())
      refusal =
          refusal || m.texto == QStringLiteral("Sólo se permite emitir factura a un cliente válido diferente a DEF");
    EXPECT_EQ(refusal, !derecho);
    EXPECT_EQ(f.DocumentoEmitido, derecho);
  }
}

// Closing the window hands the web exchange whether a document was issued
// while it was open: only then, and once, the exchange is told to report
// the sales after a sale.
TEST_P(frmVentaAcciones, ClosingAfterIssuingTellsTheExchangeOnce) {
  struct Nube : ServiciosNube {
    std::vector<bool> llamadas;
    void TransmitirDespuesDeVenta(bool huboDocumentos) override { llamadas.push_back(huboDocumentos); }
  };
  auto nube = std::make_shared<Nube>();
  RegistroServicios::Instalar<ServiciosNube>(nube);
  seguridad_->concedidos.insert(174);
  for (const bool emitir : {false, true}) {
    SCOPED_TRACE(emitir);
    nube->llamadas.clear();
    frmVenta& f = conVentaGuardada();
    f.AjustarServiciosEmision = [](EmisionDocumentoOficina::Servicios& s) {
      s.ImpresoraFiscalHabilitada = [] { return true; };
      s.ImprimirVentaFiscal = [](qint32) { return true; };
    };
    if (emitir) ASSERT_TRUE(f.mnuEmitirEmitir_Click(2));
    EXPECT_TRUE(nube->llamadas.empty()) << "nothing is sent while the window is open";
    ventana_.reset();
    EXPECT_EQ(nube->llamadas, emitir ? std::vector<bool>{true} : std::vector<bool>{});
  }
  RegistroServicios::Retirar<ServiciosNube>();
}

// The customer's advance from a stored sale that may still be validated:
// without right 546 nothing is asked of the accounts; with it the accounts'
// payment window gets the customer, the sale's total as the proposed
// amount and the concept with the customer's name, over the window, and
// the window is cleared once the advance was stored; one given up in the
// accounts keeps the sale on the window.
TEST_P(frmVentaAcciones, TheCustomersAdvanceGoesToTheAccountsWithTheSalesTotal) {
  struct Cuentas : ServiciosCuentas {
    AdelantoCuenta AdelantoCliente(const QString& c, const Monto& m, const QString& t, QWidget* d) override {
      llamadas.push_back({c, m, t, d});
      return {guarda ? 9 : 0, false};
    }
    bool guarda = true;
    struct Llamada {
      QString cliente;
      Monto monto;
      QString concepto;
      QWidget* dueno;
    };
    std::vector<Llamada> llamadas;
  };
  auto cuentas = std::make_shared<Cuentas>();
  RegistroServicios::Instalar<ServiciosCuentas>(cuentas);
  sql("UPDATE Ventas SET VentaRealizada = 0, idCliente = 'C2', GranTotal = 116");
  sql("INSERT INTO Items (idItem) VALUES ('P1')");
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, CostoUnitario, "
                                    "CostoTotalNeto, PrecioUnitario, PrecioTotalNeto) VALUES (2, 'P1', %1, 1, 5, 5, "
                                    "100, 100)")
                         .arg(id_)));
  for (const bool derecho : {false, true}) {
    SCOPED_TRACE(derecho);
    if (derecho) entorno_->permisos.insert(546);
    frmVenta& f = conVentaGuardada();
    f.ActualizarBotonAbonoCliente();
    ASSERT_TRUE(f.VentaActual->BotonAbonoClienteEnabled());
    const QString nombre = f.txtNombreCliente_->text();
    mensajes.limpiar();
    f.bAbonoCliente_Click();
    ASSERT_EQ(cuentas->llamadas.size(), derecho ? 1U : 0U);
    if (!derecho) continue;
    const auto& l = cuentas->llamadas.front();
    EXPECT_EQ(l.cliente, QStringLiteral("C2"));
    EXPECT_EQ(l.monto, Monto(116));
    EXPECT_EQ(l.concepto, QStringLiteral("ABONO DESDE CAJA CLIENTE C2 ") + nombre);
    EXPECT_EQ(l.dueno, &f);
    EXPECT_FALSE(f.VentaActual && f.VentaActual->CargadoDB());
    for (const auto& m : mensajes.preguntas())
      EXPECT_FALSE(m.texto.contains(QStringLiteral("no está disponible"))) << m.texto.toStdString();
  }
  // The final consumer's sale: its advance could never be spent, so the
  // button does not offer one and the accounts are never reached.
  {
    sql("UPDATE Ventas SET idCliente = 'DEF'");
    cuentas->llamadas.clear();
    frmVenta& f = conVentaGuardada();
    f.ActualizarBotonAbonoCliente();
    EXPECT_FALSE(f.VentaActual->BotonAbonoClienteEnabled());
    const int pedidos = entorno_->pedidosConAviso;
    f.bAbonoCliente_Click();
    EXPECT_TRUE(cuentas->llamadas.empty());
    EXPECT_EQ(entorno_->pedidosConAviso, pedidos) << "the advance's right was asked";
    sql("UPDATE Ventas SET idCliente = 'C2'");
  }
  // Given up in the accounts: the sale stays on the window.
  cuentas->guarda = false;
  frmVenta& f = conVentaGuardada();
  f.ActualizarBotonAbonoCliente();
  ASSERT_TRUE(f.VentaActual->BotonAbonoClienteEnabled());
  f.bAbonoCliente_Click();
  EXPECT_TRUE(f.VentaActual && f.VentaActual->CargadoDB()) << "an advance not stored cleared the sale";
  RegistroServicios::Retirar<ServiciosCuentas>();
}

// A debit or credit note made in the accounts opens in the sales window to
// issue its document, and there it is neither annulled nor cloned: the
// note belongs to the customer's account (a credit note there undoes it),
// and a clone would be a sale of the note's concept. A sale keeps both.
TEST_P(frmVentaAcciones, ANoteOfTheAccountsIsNeitherAnnulledNorClonedInTheSalesWindow) {
  static int reversos = 0;
  DialogosInstalados::InstalarOpciones([](bool, qint32, qint32, const QString&, const QString&, const QString&,
                                          const QString&, const QString&) -> qint32 {
    ++reversos;
    return 0;
  });
  entorno_->permisos.insert(617);
  sql("INSERT INTO Items (idItem) VALUES ('P1')");
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, CostoUnitario, "
                                    "CostoTotalNeto, PrecioUnitario, PrecioTotalNeto) VALUES (2, 'P1', %1, 1, 0, 0, "
                                    "10, 10)")
                         .arg(id_)));
  for (const bool nota : {false, true}) {
    SCOPED_TRACE(nota ? "a note of the accounts" : "a sale");
    sql(nota ? "UPDATE Ventas SET EsNota = 1" : "UPDATE Ventas SET EsNota = 0");
    frmVenta& f = conVentaGuardada();
    f.RepintarLineaVenta(f.LineaVacia, false, true);
    f.ActualizarBotonAbonoCliente();
    EXPECT_EQ(f.bAnular_->isEnabled(), !nota);
    EXPECT_EQ(f.bAbonoCliente_->text(), QStringLiteral("C&lonar Venta"));
    EXPECT_EQ(f.bAbonoCliente_->isEnabled(), !nota);
    if (!nota) continue;
    reversos = 0;
    mensajes.limpiar();
    f.bAnular_Click();
    EXPECT_EQ(reversos, 0) << "the note was offered for annulment or return";
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(valor("SELECT Anulado FROM Ventas").toInt(), 0);
  }
  DialogosInstalados::InstalarOpciones(nullptr);
}

// A sale charged in advance is not saved again from the hold path, and it
// is not reported as saved: the window stays.
TEST_P(frmVentaAcciones, AnAdvanceChargeIsNotReportedSavedOnHold) {
  frmVenta& f = conVentaGuardada();
  EncabezadoVenta e = f.VentaActual->Encabezado();
  e.CobroAdelantado = true;
  e.VentaRealizada = false;
  f.VentaActual->Encabezado(e);
  const qint64 antes = sello();
  mensajes.limpiar();
  EXPECT_FALSE(f.GuardarVentaEnEspera(false, false));
  EXPECT_EQ(sello(), antes);
  for (const auto& m : mensajes.preguntas()) EXPECT_NE(m.texto, QStringLiteral("Venta guardada y puesta en espera"));
  EXPECT_EQ(f.Descargas(), 0);
}

// Delete in the empty item box removes the selected line with no modifier,
// Alt, or Shift and Ctrl together; Shift alone or Ctrl alone edit.
TEST_P(frmVentaAcciones, DeleteInTheEmptyItemBoxRemovesTheSelectedLine) {
  const struct {
    Qt::KeyboardModifiers m;
    bool quita;
  } casos[] = {{Qt::NoModifier, true},
               {Qt::AltModifier, true},
               {Qt::ShiftModifier | Qt::ControlModifier, true},
               {Qt::ShiftModifier, false},
               {Qt::ControlModifier, false}};
  frmVenta& f = ventanaConVenta();
  f.cmbItem_->setEditText(QString());
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.m));
    mensajes.limpiar();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Delete, c.m);
    EXPECT_EQ(f.TeclaEncabezado(f.cmbItem_, &k), c.quita);
    // No line is selected: the removal asks for one.
    EXPECT_EQ(!mensajes.preguntas().empty(), c.quita);
  }
  f.cmbItem_->setEditText(QStringLiteral("A"));
  QKeyEvent k(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  EXPECT_FALSE(f.TeclaEncabezado(f.cmbItem_, &k)) << "with text the key edits it";
}

TEST_P(frmVentaAcciones, EnterInTheSalespersonBoxMovesOnAndDEFKeepsTheWarehouse) {
  frmVenta& f = ventanaConVenta();
  f.cmbDeposito_->addItem(QStringLiteral("ANA"));
  f.cmbVendedor_->addItem(QStringLiteral("ANA"));
  for (const char* vendedor : {"def", "ANA"}) {
    SCOPED_TRACE(vendedor);
    f.cmbDeposito_->setCurrentIndex(0);
    const QString antes = f.cmbDeposito_->currentText();
    f.cmbVendedor_->setEditText(QLatin1String(vendedor));
    const int i = f.cmbVendedor_->findText(QLatin1String(vendedor), Qt::MatchFixedString);
    if (i >= 0) f.cmbVendedor_->setCurrentIndex(i);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(f.TeclaEncabezado(f.cmbVendedor_, &k));
    EXPECT_EQ(f.cmbDeposito_->currentText(), std::string(vendedor) == "def" ? antes : QStringLiteral("ANA"));
  }
}

// Escape in a field of a composed sale asks what to do; the hold choice is
// offered only when the sale has lines; a cancelled question does nothing.
TEST_P(frmVentaAcciones, EscapeOffersHoldOnlyWithLines) {
  for (const bool conLineas : {false, true}) {
    SCOPED_TRACE(conLineas);
    frmVenta& f = conLineas ? conLinea("50") : ventanaConVenta();
    if (conLineas) f.AgregarRenglonIngresado();
    ASSERT_EQ(f.Venta().Renglones().Renglones(), conLineas ? 1 : 0);
    std::vector<bool> ofrecida;
    f.PreguntarAccionCierre = [&](bool espera) {
      ofrecida.push_back(espera);
      return -1;
    };
    enfocar(f.cmbItem_);
    f.bCancelar_Click();
    EXPECT_EQ(ofrecida, std::vector<bool>{conLineas});
    EXPECT_EQ(f.Descargas(), 0);
    EXPECT_TRUE(f.Agregar()) << "a cancelled question leaves the sale";
  }
}

// A partial return made from a validated sale of three lines is composed:
// its lines go by the button, by Delete in the list and by Delete in the
// empty item box; a line clicked loads for a smaller quantity; the close
// box asks before the prepared return is dropped.
TEST_P(frmVentaAcciones, APartialReturnsLinesCanBeRemovedAndClosingAsks) {
  frmVenta& f = conLinea("50");
  for (const char* item : {"A", "B", "C"}) {
    f.LineaActual.idItem = QLatin1String(item);
    f.LineaActual.Cant = Monto(2);
    f.LineaActual.CalcularTotales();
    f.AgregarRenglonPendiente();
  }
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 3);
  EncabezadoVenta e = f.Venta().Encabezado();
  e.idVenta = 41;
  e.VentaRealizada = true;
  f.Venta().Encabezado(e);
  f.MostrarVentaCargada();
  ASSERT_FALSE(f.Agregar()) << "a validated sale is shown read-only";
  EXPECT_FALSE(f.bElim_->isEnabled());

  bool confirmar = false;
  f.PrepararDevolucion(confirmar, true);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().titulo, QString::fromUtf8("Devolución Parcial"));
  EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
  EXPECT_EQ(f.Venta().Encabezado().idVentaAfectada, 41);
  ASSERT_TRUE(f.Agregar()) << "the return is composed, not read-only";
  EXPECT_TRUE(f.bElim_->isEnabled());
  clsRenglonFactura& lineas = f.Venta().Renglones();
  ASSERT_EQ(lineas.RenglonesNoQuitados(), 3);

  // The button, on the selected line.
  f.rpVenta_->selectRow(0);
  QTest::mouseClick(f.bElim_, Qt::LeftButton);
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 2);
  // Delete in the list.
  f.rpVenta_->setFocus();
  f.rpVenta_->selectRow(0);
  QTest::keyClick(f.rpVenta_, Qt::Key_Delete);
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 1);
  // A click on the line left loads it with its quantity editable.
  f.rpVenta_->selectRow(0);
  f.rpVenta_Click(Qt::LeftButton);
  EXPECT_TRUE(f.txtCantidad_->isEnabled());
  EXPECT_FALSE(f.txtCantidad_->isReadOnly());
  f.bCancelar_Click();

  // The close box asks, with the hold offered; cancelled, the return stays.
  std::vector<bool> ofrecida;
  f.PreguntarAccionCierre = [&](bool espera) {
    ofrecida.push_back(espera);
    return -1;
  };
  f.close();
  EXPECT_EQ(ofrecida, std::vector<bool>{true});
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 1);

  // Delete in the empty item box takes the last one.
  f.rpVenta_->selectRow(0);
  f.cmbItem_->setEditText(QString());
  enfocar(f.cmbItem_);
  QTest::keyClick(f.cmbItem_, Qt::Key_Delete);
  EXPECT_EQ(lineas.RenglonesNoQuitados(), 0);
}

// In a partial return a clerk with the right to return clicks a returned
// line and types the quantity returned over the selected "-2" (a minus
// typed over it is dropped, the text holding one): the line stays a return
// of that quantity, not a unit sold, and the document stays a return.
TEST_P(frmVentaAcciones, AQuantityTypedOnAReturnedLineIsTheQuantityReturned) {
  entorno_->permisos.insert(20059);
  frmVenta& f = conLinea("50");
  for (const char* item : {"A", "B"}) {
    f.LineaActual.idItem = QLatin1String(item);
    f.LineaActual.Cant = Monto(2);
    f.LineaActual.CalcularTotales();
    f.AgregarRenglonPendiente();
  }
  EncabezadoVenta e = f.Venta().Encabezado();
  e.idVenta = 41;
  e.VentaRealizada = true;
  f.Venta().Encabezado(e);
  f.MostrarVentaCargada();
  bool confirmar = false;
  f.PrepararDevolucion(confirmar, true);
  ASSERT_TRUE(f.Agregar());
  clsRenglonFactura& lineas = f.Venta().Renglones();
  ASSERT_EQ(lineas.RenglonesNoQuitados(), 2);

  f.rpVenta_->selectRow(0);
  f.rpVenta_Click(Qt::LeftButton);
  enfocar(f.txtCantidad_);
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("-1"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  ASSERT_EQ(lineas.RenglonesNoQuitados(), 2);
  QStringList vivas;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    LineaVenta l;
    ASSERT_TRUE(lineas.DevolverLineaVentaT(i, l));
    if (!l.Quitado) vivas << l.idItem + u' ' + l.Cant.toString();
  }
  EXPECT_EQ(vivas, (QStringList{"A -1", "B -2"}));
  EXPECT_TRUE(f.Venta().EsDevolucion());
  EXPECT_FALSE(lineas.EsCambio());
}

// On a return, a line loaded into the entry row and then removed (by the
// button or the list's menu) leaves the row empty, its button "Agregar"
// again: pressing it, or Enter in the empty row, never brings the removed
// line back nor changes the return's total.
TEST_P(frmVentaAcciones, ALineRemovedFromAReturnDoesNotComeBackFromTheEntryRow) {
  entorno_->permisos.insert(20059);
  const struct {
    const char* nombre;
    std::function<void(frmVenta&)> quitar;
  } casos[] = {
      {"button", [](frmVenta& f) { QTest::mouseClick(f.bElim_, Qt::LeftButton); }},
      {"list menu", [](frmVenta& f) { f.mnuEditarListaModificar_Click(1); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmVenta& f = conLinea("50");
    for (const char* item : {"A", "B"}) {
      f.LineaActual.idItem = QLatin1String(item);
      f.LineaActual.Cant = Monto(2);
      f.LineaActual.CalcularTotales();
      f.AgregarRenglonPendiente();
    }
    EncabezadoVenta e = f.Venta().Encabezado();
    e.idVenta = 41;
    e.VentaRealizada = true;
    f.Venta().Encabezado(e);
    f.MostrarVentaCargada();
    bool confirmar = false;
    f.PrepararDevolucion(confirmar, true);
    ASSERT_TRUE(f.Agregar());
    clsRenglonFactura& lineas = f.Venta().Renglones();
    ASSERT_EQ(lineas.RenglonesNoQuitados(), 2);
    const QString totalAntes = f.txtTotalGeneral_->text();

    f.rpVenta_->selectRow(0);
    f.rpVenta_Click(Qt::LeftButton);
    ASSERT_EQ(f.bAgregar_->text(), QStringLiteral("&Modificar"));
    c.quitar(f);
    ASSERT_EQ(lineas.RenglonesNoQuitados(), 1);
    const QString totalQuitado = f.txtTotalGeneral_->text();
    EXPECT_NE(totalQuitado, totalAntes);

    EXPECT_NE(f.bAgregar_->text(), QStringLiteral("&Modificar"));
    EXPECT_TRUE(f.txtCantidad_->text().isEmpty());
    EXPECT_TRUE(f.txtDescripcion_->text().isEmpty());
    EXPECT_TRUE(f.LineaActual.idItem.isEmpty());
    if (f.bAgregar_->isEnabled()) QTest::mouseClick(f.bAgregar_, Qt::LeftButton);
    f.bAgregar_Click();
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(lineas.RenglonesNoQuitados(), 1) << "the removed line came back";
    EXPECT_EQ(f.txtTotalGeneral_->text(), totalQuitado);
    f.bCancelar_Click();
  }
}

// A discount on the total keeps the lines' own discounts: with 10 % off
// the line (5,00 of 50,00), 0,37 typed is 0,37 off what the line leaves, the
// question asked on that (45,00, offering the discount the sale has), and
// the totals show the line's discount and the amount typed together, the
// tool tip each with its percentage; a percentage typed is of the 45,00.
TEST_P(frmVentaAcciones, ADiscountOnTheTotalKeepsTheLinesDiscountsAndShowsWhatWasTyped) {
  entorno_->permisos.insert({266, 257});
  const struct {
    const char* tecleado;
    bool porcentaje;
    const char* descuento;
    const char* texto;
    const char* ayuda;
  } casos[] = {
      {"0.37", false, "0.37", "(11%) 5.37", "Descuento de los renglones: 5.00 / Descuento sobre el total: (1%) 0.37"},
      {"10", true, "4.5", "(19%) 9.50", "Descuento de los renglones: 5.00 / Descuento sobre el total: (10%) 4.50"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    frmVenta& f = conLinea("50");
    f.LineaActual.DescuentoUnitario = Monto(5);
    f.LineaActual.CalcularTotales();
    f.AgregarRenglonPendiente();
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    std::vector<std::pair<Monto, Monto>> preguntas;
    f.PedirDescuentoGlobal = [&](Monto& d, bool& esPorcentaje, const Monto& base, const Monto& ofrecido) {
      preguntas.emplace_back(base, ofrecido);
      const Monto tecleado = *Monto::leerInvariante(QString::fromLatin1(c.tecleado));
      // As the question takes it: a percentage is a part of the base.
      d = c.porcentaje ? base * tecleado / 100 : tecleado;
      esPorcentaje = c.porcentaje;
      return true;
    };
    f.AplicarDescuento(false, false);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].first, Monto(45));
    EXPECT_EQ(preguntas[0].second, Monto());
    EXPECT_EQ(f.Venta().Renglones().TotalDescuento(), Monto(5)) << "the line keeps its discount";
    EXPECT_EQ(f.Venta().DescuentoGlobal(), *Monto::leerInvariante(QString::fromLatin1(c.descuento)));
    EXPECT_EQ(f.txtTDescuento_->text(), QString::fromLatin1(c.texto));
    EXPECT_EQ(f.txtTDescuento_->toolTip(), QString::fromUtf8(c.ayuda));
  }
}

// The user DEF removes an issued document and its number after saying
// yes: its account links emptied, the event written, the success told;
// saying no leaves everything.
TEST_P(frmVentaAcciones, TheUserDEFRemovesAnIssuedNumberAfterSayingYes) {
  struct EntornoDEF : EntornoOficinaPrueba {
    QString Usuario() override { return QStringLiteral("DEF"); }
  };
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si);
    entorno_ = std::make_shared<EntornoDEF>();
    sql("DELETE FROM Documentos");
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero, idCompania) SELECT MAX(idVenta), 0, 10, 'DEF' FROM Ventas");
    frmVenta& f = conVentaGuardada();
    f.lblNumeracion_[2]->setText(QStringLiteral("10"));
    mensajes.limpiar();
    mensajes.responder(si ? vb::Yes : vb::No);
    f.lblNumeracion_DblClick(2);
    ASSERT_FALSE(mensajes.preguntas().empty());
    EXPECT_EQ(mensajes.preguntas()[0].titulo, QStringLiteral("Confirmar eliminación de correlativo"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Documentos").toInt(), si ? 0 : 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'EDV'").toInt(), si ? 1 : 0);
    bool exito = false;
    for (const auto& m : mensajes.preguntas())
      exito = exito || m.texto == QStringLiteral("Correlativo quitado con  éxito");
    EXPECT_EQ(exito, si);
  }
}

// Composing, a new customer brings its VAT withholding: the sale's totals
// follow the customer now, not when the sale is saved.
TEST_P(frmVentaAcciones, ANewCustomerWhileComposingBringsItsWithholding) {
  sql("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75')");
  sql("INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES ('R75', 'IVA', 0.75)");
  sql("INSERT INTO Clientes (idCliente, Descripcion, EsquemaRetencion) VALUES ('AGENTE', 'AGENTE DE RETENCION', 'R75')");
  frmVenta& f = conLinea("100");
  f.AgregarRenglonPendiente();
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  const struct {
    const char* cliente;
    const char* retenido;
  } casos[] = {{"AGENTE", "9"}, {"C2", "0"}, {"AGENTE", "9"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cliente);
    f.cmbCodigo()->setEditText(QString::fromLatin1(c.cliente));
    f.AplicarClienteVenta();
    EXPECT_EQ(f.Venta().Encabezado().idCliente, QString::fromLatin1(c.cliente));
    auto* motor = dynamic_cast<ImpuestoLineasMotor*>(&f.Venta().Renglones().IVARenglon());
    ASSERT_NE(motor, nullptr);
    ASSERT_TRUE(motor->Motor().Totalizar());
    EXPECT_EQ(motor->Motor().TotalRetenciones(), *Monto::leerInvariante(QString::fromLatin1(c.retenido)))
        << motor->Motor().EsquemaRetencionActual().toStdString() << " "
        << motor->Motor().TotalImpuestoGlobal().toString().toStdString();
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Ventas").toInt(), 1) << "composing writes nothing";
}

// Page Down opens the next validated sale of the branch as any opening of a
// sale does, through the open check: without right 408 it stays and beeps.
TEST_P(frmVentaAcciones, PageDownOpensTheNextSaleThroughTheOpenCheck) {
  sql("INSERT INTO Ventas (idCliente, idSede, idUsuario, idCompania, idSedeCompania, VentaRealizada, PuntoDeVenta, "
      "SubTotal, GranTotal, FechaCreacion) VALUES ('C2', 'DEF', 'DEF', 'DEF', 'DEF', 1, 0, 20, 20, "
      "'2026-01-02 10:00:00')");
  const qint32 siguiente = valor("SELECT MAX(idVenta) FROM Ventas").toInt();
  ASSERT_GT(siguiente, id_);
  // The session works in company and branch DEF.
  struct CompaniaDEF : ServiciosCompania {
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
      return d;
    }
  };
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  for (const bool con408 : {false, true}) {
    SCOPED_TRACE(con408);
    if (con408) entorno_->permisos.insert(408);
    frmVenta& f = conVentaGuardada();
    f.MostrarVentaCargada();
    const int pitidos = f.PitidosDados();
    ASSERT_EQ(f.Venta().Encabezado().idVenta, id_);
    f.NavegarVenta(true, Qt::NoModifier);
    EXPECT_EQ(f.Venta().Encabezado().idVenta, con408 ? siguiente : id_);
    EXPECT_EQ(f.PitidosDados() - pitidos, con408 ? 0 : 1);
  }
  RegistroServicios::Retirar<ServiciosCompania>();
}

// A Mexican office without its electronic invoice set up is told so in
// the words of the posting engine's notice; the receipt entry and the
// invoice entry then print the delivery note the notice announces: no
// invoice number is spent.
TEST_P(frmVentaAcciones, AMexicanOfficeWithoutTheElectronicInvoiceIsToldAndSpendsNoInvoice) {
  struct CompaniaMX : ServiciosCompania {
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
      d.idPais = QStringLiteral("MX");
      return d;
    }
  };
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaMX>());
  seguridad_->concedidos.insert(174);
  struct Caso {
    qint32 entrada;
    std::vector<qint32> tipos;
  };
  for (const Caso& c : {Caso{1, {1}}, Caso{2, {1}}}) {
    SCOPED_TRACE(c.entrada);
    frmVenta& f = conVentaGuardada();
    std::vector<qint32> tipos;
    f.AjustarServiciosEmision = [&](EmisionDocumentoOficina::Servicios& s) {
      s.ImpresoraFiscalHabilitada = [] { return false; };
      s.ImprimirFacturaReporte = [&](qint32, const EmisionDocumentoOficina::Reporte& r) {
        tipos.push_back(r.tipo);
        return true;
      };
    };
    mensajes.limpiar();
    f.mnuEmitirEmitir_Click(c.entrada);
    EXPECT_EQ(tipos, c.tipos);
    ASSERT_FALSE(mensajes.preguntas().empty());
    const auto& aviso = mensajes.preguntas().front();
    EXPECT_EQ(aviso.titulo, QStringLiteral("No se ha configurado la emisión del CFDI en este equipo"));
    EXPECT_TRUE(aviso.texto.startsWith(QStringLiteral(
        "No se ha configurado la opción de Emisión de Comprobantes CFDI. Se emitirá una nota de remisión.")))
        << aviso.texto.toStdString();
  }
  RegistroServicios::Retirar<ServiciosCompania>();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmVentaAcciones);
