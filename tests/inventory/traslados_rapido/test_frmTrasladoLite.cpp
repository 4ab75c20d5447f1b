// The quick transfer window driven by keys on each engine: a transfer typed
// item by item and posted, the rows it leaves, the posted transfer shown and
// printed, the next one starting clean; a scanned barcode and serial, the
// unit asked for an item with several transfer units, refused items and
// warehouses, editing a line, Esc and closing.
#include "ValoresReporte.h"
#include "PruebaTrasladoRapido.h"

#include <QLabel>
#include <QListWidget>

#include "AyudaModal.h"
#include "ui/CamposFormulario.h"
#include "traslados/ui/DialogoUnidadTraslado.h"

namespace {

class TrasladoRapido : public PruebaTrasladoRapido {};

TEST_P(TrasladoRapido, TrasladoTecleadoPosteadoYElSiguienteLimpio) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Traslado de Artículos"));
  EXPECT_EQ(f->cmbDepositoDesde()->currentText(), QStringLiteral("DEF"));
  // The external database's warehouse is no target of this window.
  EXPECT_EQ(f->cmbDepositoHasta()->findText(QStringLiteral("EXTERNO")), -1);
  EXPECT_TRUE(f->Agregar());
  EXPECT_FALSE(f->txtCantidad()->isVisible());
  EXPECT_FALSE(f->bValidar()->isEnabled());
  hasta(*f, QStringLiteral("TIENDA"));

  codigo(*f, QStringLiteral("a"));
  EXPECT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("A"));
  EXPECT_TRUE(f->txtCantidad()->isVisible());
  EXPECT_TRUE(f->txtCantidad()->hasFocus());
  EXPECT_TRUE(f->bAgregar()->isDefault());
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("1"));
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ITEM A"));
  capturar("_cantidad");
  cantidad(*f, QStringLiteral("3"));
  EXPECT_EQ(filas(*f), (QStringList{"A|ITEM A|3|UND|DEF|TIENDA"}));
  EXPECT_TRUE(f->cmbItem()->hasFocus());
  EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
  EXPECT_FALSE(f->txtCantidad()->isVisible());

  // Enter without typing keeps the 1; the same item may come twice, and no
  // stock is checked: 8 more than the 5 on hand.
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QString());
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("8"));
  EXPECT_EQ(filas(*f), (QStringList{"A|ITEM A|3|UND|DEF|TIENDA", "A|ITEM A|1|UND|DEF|TIENDA",
                                    "A|ITEM A|8|UND|DEF|TIENDA"}));
  EXPECT_EQ(f->lblResumen()->text(), QStringLiteral("Renglones: 3, Total piezas: 12"));
  EXPECT_TRUE(f->bValidar()->isEnabled());
  EXPECT_EQ(vigilados_->preguntas().size(), 0u);
  capturar("_componiendo");

  vigilados_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_TRUE(vigilados_->hubo(QStringLiteral("¿Seguro desea validar esta transacción?")));
  ASSERT_TRUE(vigilados_->hubo(QStringLiteral("Transacción realizada con éxito")))
      << vigilados_->ultima().texto.toStdString();
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());

  // The rows: the stock moved unchecked, the header for the logged-in user
  // at the server's time, one ledger row a line with the no-lot code.
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("-7"));
  EXPECT_EQ(stock("TIENDA", "A"), QStringLiteral("12"));
  const qint32 id = f->idTraslado();
  ASSERT_GT(id, 0);
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM TrasladoMercancia WHERE idTraslado = %1").arg(id)).toString(),
            QStringLiteral("ANA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT MovimientoRealizado FROM TrasladoMercancia WHERE idTraslado = %1").arg(id))
                .toInt(),
            1);
  EXPECT_TRUE(valor(QStringLiteral("SELECT DBDestino FROM TrasladoMercancia WHERE idTraslado = %1").arg(id))
                  .toString()
                  .isEmpty());
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaCreacion FROM TrasladoMercancia WHERE idTraslado = %1").arg(id))
                .toString()
                .replace(u'T', u' ')
                .left(16),
            QStringLiteral("2026-06-01 09:30"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idTraslado = %1 AND Tipo = 4 AND "
                                   "ItemCapaCodigo = 'DEF' AND idDepositoAnterior = 'DEF' AND idDeposito = 'TIENDA'")
                        .arg(id)),
            3);

  // Shown read-only, to be printed.
  EXPECT_FALSE(f->Agregar());
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_TRUE(f->bEmitir()->hasFocus());
  EXPECT_FALSE(f->cmbItem()->isEnabled());
  EXPECT_EQ(filas(*f).size(), 3);
  capturar("_posteado");

  QTest::keyClick(f->bEmitir(), Qt::Key_Space);
  ASSERT_EQ(reportes().pedidos.size(), 1u);
  EXPECT_EQ(reportes().pedidos[0].Numero, 28);
  EXPECT_EQ(ValoresReporte(reportes().pedidos[0].Parametros), QStringList{QStringLiteral("idTraslado:Entero=%1").arg(id)});
  EXPECT_TRUE(reportes().pedidos[0].VistaPrevia);
  EXPECT_EQ(reportes().pedidos[0].Titulo, QStringLiteral("Traslado de Artículos"));

  // The next transfer starts clean, with the same two warehouses.
  EXPECT_TRUE(f->Agregar());
  EXPECT_TRUE(filas(*f).isEmpty());
  EXPECT_EQ(f->Renglones().Renglones(), 0);
  EXPECT_EQ(f->idTraslado(), 0);
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_FALSE(f->bEmitir()->isEnabled());
  EXPECT_EQ(f->lblResumen()->text(), QStringLiteral("Renglones: 0, Total piezas: 0"));
  EXPECT_EQ(f->cmbDepositoDesde()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f->cmbDepositoHasta()->currentText(), QStringLiteral("TIENDA"));
  EXPECT_TRUE(f->cmbDepositoHasta()->hasFocus());
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("2"));
  EXPECT_EQ(filas(*f), (QStringList{"A|ITEM A|2|UND|DEF|TIENDA"}));

  // Closing after a posting brings the quantities in line.
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(sincronizados_, (QStringList{"ANA"}));
}

TEST_P(TrasladoRapido, CantidadesSoloEnterasDeAlMenosUno) {
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  const struct {
    const char* tecleado;
    const char* cant;
  } casos[] = {{"0", "1"}, {"-2", "2"}, {"2,5", "25"}, {"1.5", "15"}, {"007", "7"}, {"x4", "4"}};
  QStringList esperado;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    codigo(*f, QStringLiteral("A"));
    cantidad(*f, QString::fromLatin1(c.tecleado));
    esperado << QStringLiteral("A|ITEM A|%1|UND|DEF|TIENDA").arg(QString::fromLatin1(c.cant));
  }
  EXPECT_EQ(filas(*f), esperado);
}

TEST_P(TrasladoRapido, LectorDeBarrasYSerial) {
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  // The box's barcode still asks the unit: its own unit plays no part.
  unidadElegida_ = QStringLiteral("UND");
  codigo(*f, QStringLiteral("7590001"));
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("M"));
  EXPECT_EQ(unidadesOfrecidas_, (QStringList{"M:UND,CAJA"}));
  cantidad(*f, QStringLiteral("2"));
  EXPECT_EQ(filas(*f), (QStringList{"M|ITEM M|2|UND|DEF|TIENDA"}));

  // A serial loads its item with the quantity 1.
  codigo(*f, QStringLiteral("SN-001"));
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("S"));
  EXPECT_EQ(f->SerialLeido(), QStringLiteral("SN-001"));
  EXPECT_TRUE(f->LineaActual().RequiereSerial);
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("1"));
  cantidad(*f, QString());
  EXPECT_EQ(filas(*f).size(), 2);
  EXPECT_TRUE(f->Renglones().Linea(2).RequiereSerial);

  // Serial numbers are not kept in this installation: the serialised line
  // is refused before anything is asked or written.
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(vigilados_->preguntas().size(), 1u);
  EXPECT_TRUE(vigilados_->ultima().texto.contains(QStringLiteral("no está disponible en esta instalación")))
      << vigilados_->ultima().texto.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
  EXPECT_EQ(stock("DEF", "S"), QStringLiteral("2"));
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(filas(*f).size(), 2);
}

TEST_P(TrasladoRapido, UnidadEnElDialogoCuandoHayVarias) {
  // The real dialog: the second unit chosen by keys.
  e_.elegirUnidad = {};
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  auto guion = alAbrir<DialogoUnidadTraslado>([](DialogoUnidadTraslado* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Múltiples presentaciones del Item M"));
    EXPECT_EQ(d->Lista()->count(), 2);
    EXPECT_EQ(d->Lista()->currentRow(), 0);
    capturar("_unidad");
    QTest::keyClick(d->Lista(), Qt::Key_Down);
    QTest::keyClick(d->Lista(), Qt::Key_Return);
  });
  codigo(*f, QStringLiteral("M"));
  ASSERT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->LineaActual().idUnidad, QStringLiteral("CAJA"));
  cantidad(*f, QStringLiteral("4"));
  EXPECT_EQ(filas(*f), (QStringList{"M|ITEM M|4|CAJA|DEF|TIENDA"}));

  // Esc in the dialog chooses none: the entry is cancelled with the
  // warning, the focus stays in the item box.
  auto cancelar = alAbrir<DialogoUnidadTraslado>(
      [](DialogoUnidadTraslado* d) { QTest::keyClick(d->Lista(), Qt::Key_Escape); });
  codigo(*f, QStringLiteral("M"));
  EXPECT_FALSE(f->ItemCargado());
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("no tiene unidades o presentaciones autorizadas")));
  EXPECT_TRUE(f->cmbItem()->hasFocus());
  EXPECT_EQ(filas(*f).size(), 1);

  // An item with a single transfer unit asks nothing.
  codigo(*f, QStringLiteral("A"));
  EXPECT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->LineaActual().idUnidad, QStringLiteral("UND"));
}

TEST_P(TrasladoRapido, ArticulosYDepositosRechazados) {
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  const struct {
    const char* codigo;
    const char* aviso;
  } casos[] = {
      {"T", "Esta ventana no soporta el traslado de artículos con manejo de tallas."},
      {"NOEXISTE", "No se encuentra este artículo: NOEXISTE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    vigilados_->limpiar();
    codigo(*f, QString::fromLatin1(c.codigo));
    ASSERT_EQ(vigilados_->preguntas().size(), 1u);
    EXPECT_TRUE(vigilados_->ultima().texto.startsWith(QString::fromUtf8(c.aviso)))
        << vigilados_->ultima().texto.toStdString();
    EXPECT_FALSE(f->ItemCargado());
    EXPECT_FALSE(f->txtCantidad()->isVisible());
    EXPECT_TRUE(filas(*f).isEmpty());
  }

  // The same warehouse on both sides: nothing added, the entry cleared.
  hasta(*f, QStringLiteral("DEF"));
  vigilados_->limpiar();
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("2"));
  ASSERT_EQ(vigilados_->preguntas().size(), 1u);
  EXPECT_EQ(vigilados_->ultima().texto, QStringLiteral("Debe especificar depósitos diferentes"));
  EXPECT_TRUE(filas(*f).isEmpty());
  EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
  EXPECT_TRUE(f->cmbItem()->hasFocus());
}

TEST_P(TrasladoRapido, EditarRenglonConservaSuPropiaMarcaDeSeriales) {
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  codigo(*f, QStringLiteral("S"));
  cantidad(*f, QStringLiteral("2"));
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("3"));
  ASSERT_EQ(filas(*f).size(), 2);

  // Enter on the empty box edits the selected line: the first one.
  f->lvTraslado()->setCurrentItem(f->lvTraslado()->topLevelItem(0));
  f->cmbItem()->setFocus();
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(f->EditandoRenglon());
  EXPECT_EQ(f->bAgregar()->text(), QStringLiteral("&Modificar"));
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("2"));
  EXPECT_TRUE(f->txtCantidad()->hasFocus());
  cantidad(*f, QStringLiteral("5"));
  EXPECT_EQ(filas(*f), (QStringList{"S|ITEM S|5|UND|DEF|TIENDA", "A|ITEM A|3|UND|DEF|TIENDA"}));
  // The serialised line stays serialised though A was accepted last.
  EXPECT_TRUE(f->Renglones().Linea(1).RequiereSerial);
  EXPECT_FALSE(f->Renglones().Linea(2).RequiereSerial);
  EXPECT_FALSE(f->EditandoRenglon());
  EXPECT_EQ(f->bAgregar()->text(), QStringLiteral("A&gregar"));

  // Shift+Down moves the selection, and beeps at the last line; Delete on
  // the empty box removes the selected line.
  f->cmbItem()->setFocus();
  f->lvTraslado()->setCurrentItem(f->lvTraslado()->topLevelItem(0));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(f->lvTraslado()->currentItem(), f->lvTraslado()->topLevelItem(1));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(f->lvTraslado()->currentItem(), f->lvTraslado()->topLevelItem(1));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Delete);
  EXPECT_EQ(filas(*f), (QStringList{"S|ITEM S|5|UND|DEF|TIENDA"}));
  EXPECT_EQ(f->lblResumen()->text(), QStringLiteral("Renglones: 1, Total piezas: 5"));
}

TEST_P(TrasladoRapido, EscYCerrar) {
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("2"));
  // An item loaded: Esc only clears the entry.
  codigo(*f, QStringLiteral("A"));
  ASSERT_TRUE(f->ItemCargado());
  QTest::keyClick(f->txtCantidad(), Qt::Key_Escape);
  EXPECT_FALSE(f->ItemCargado());
  EXPECT_TRUE(f->cmbItem()->hasFocus());
  EXPECT_TRUE(vigilados_->preguntas().empty());
  EXPECT_EQ(filas(*f).size(), 1);

  // No item loaded: asked, No keeps the lines, Yes starts a new transfer.
  vigilados_->responder(vb::No);
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Escape);
  ASSERT_EQ(vigilados_->preguntas().size(), 1u);
  EXPECT_EQ(vigilados_->ultima().texto, QStringLiteral("¿Seguro desea abandonar esta operación?"));
  EXPECT_EQ(filas(*f).size(), 1);
  vigilados_->responder(vb::Yes);
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Escape);
  EXPECT_TRUE(filas(*f).isEmpty());
  EXPECT_TRUE(f->isVisible());

  // "Cerrar" clicked closes without asking; nothing was posted, nothing is
  // brought in line.
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("2"));
  vigilados_->limpiar();
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(vigilados_->preguntas().empty());
  EXPECT_TRUE(sincronizados_.isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
}

TEST_P(TrasladoRapido, SinMotorDeReportesLoDiceYElTrasladoQuedaALaVista) {
  e_.reportes = IServicioReportes::CrearRespaldo();
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("1"));
  vigilados_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_FALSE(f->Agregar());
  vigilados_->limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(vigilados_->preguntas().size(), 1u);
  EXPECT_EQ(vigilados_->ultima().texto, QStringLiteral("La impresión de reportes no está disponible en esta instalación."));
  EXPECT_FALSE(f->Agregar());
  EXPECT_GT(f->idTraslado(), 0);
  // Esc on the posted transfer goes on to the next one without asking.
  vigilados_->limpiar();
  QTest::keyClick(f->bEmitir(), Qt::Key_Escape);
  EXPECT_TRUE(vigilados_->preguntas().empty());
  EXPECT_TRUE(f->Agregar());
  EXPECT_TRUE(filas(*f).isEmpty());
}

TEST_P(TrasladoRapido, PosteoFallidoNoDejaNadaYSePuedeRepetir) {
  // The session names a user the database does not know: the header cannot
  // be stored and the whole posting is undone.
  e_.sesion.usuario = QStringLiteral("NADIE");
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("2"));
  vigilados_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(vigilados_->preguntas().size(), 2u);
  EXPECT_FALSE(vigilados_->hubo(QStringLiteral("Transacción realizada con éxito")));
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("5"));
  EXPECT_EQ(stock("TIENDA", "A"), QStringLiteral("-"));
  // Still composing, with its line, ready to be validated again.
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(filas(*f), (QStringList{"A|ITEM A|2|UND|DEF|TIENDA"}));
  EXPECT_TRUE(f->bValidar()->isEnabled());
  EXPECT_EQ(f->idTraslado(), 0);

  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('NADIE', 'Nadie')"));
  vigilados_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  EXPECT_TRUE(vigilados_->hubo(QStringLiteral("Transacción realizada con éxito")));
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("3"));
  EXPECT_EQ(stock("TIENDA", "A"), QStringLiteral("2"));
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE idUsuario = 'NADIE'")), 1);
}

TEST_P(TrasladoRapido, BusquedaFichaDelArticuloYTeclas) {
  int pitidos = 0;
  CamposFormulario::establecerPitido([&pitidos] { ++pitidos; });
  auto f = abrir();
  hasta(*f, QStringLiteral("TIENDA"));
  // Enter in a warehouse combo moves on while no line is being entered.
  f->cmbDepositoDesde()->setFocus();
  QTest::keyClick(f->cmbDepositoDesde(), Qt::Key_Return);
  EXPECT_TRUE(f->cmbDepositoHasta()->hasFocus());

  // Space searches with what was typed; the chosen item is entered at once.
  f->cmbItem()->setFocus();
  QTest::keyClicks(f->cmbItem()->lineEdit(), QStringLiteral("it"));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(busquedas_, (QStringList{"it"}));
  ASSERT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("A"));
  EXPECT_TRUE(f->txtCantidad()->hasFocus());
  // A sign or a decimal separator is dropped with a beep.
  f->txtCantidad()->selectAll();
  QTest::keyClicks(f->txtCantidad(), QStringLiteral("-3,"));
  EXPECT_EQ(pitidos, 2);
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("3"));
  QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
  codigo(*f, QStringLiteral("A"));
  cantidad(*f, QStringLiteral("4"));
  ASSERT_EQ(filas(*f).size(), 2);

  // Ctrl+Up at the first line beeps and keeps it; Delete with Shift held
  // removes nothing.
  pitidos = 0;
  f->cmbItem()->setFocus();
  f->lvTraslado()->setCurrentItem(f->lvTraslado()->topLevelItem(0));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(pitidos, 1);
  EXPECT_EQ(f->lvTraslado()->currentItem(), f->lvTraslado()->topLevelItem(0));
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(filas(*f).size(), 2);

  // A double click opens the line's item card.
  const QRect r = f->lvTraslado()->visualItemRect(f->lvTraslado()->topLevelItem(1));
  QTest::mouseClick(f->lvTraslado()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  // A click loads the line for editing.
  EXPECT_TRUE(f->EditandoRenglon());
  EXPECT_TRUE(f->txtCantidad()->hasFocus());
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("4"));
  QTest::mouseDClick(f->lvTraslado()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  EXPECT_EQ(itemsAbiertos_, (QStringList{"A"}));
  CamposFormulario::establecerPitido({});
}

TEST_P(TrasladoRapido, SinDerechoOEstacionNoSeAbre) {
  const struct {
    const char* caso;
    qint32 negado;
    bool estacion;
    bool usuarioDEF;
  } casos[] = {
      {"without the right", frmTrasladoLite::kPermiso, true, true},
      {"a workstation that does not transfer", -1, false, true},
      {"the shared user refused", -1, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EntornoTrasladoRapido e = e_;
    e.permiso = [n = c.negado](qint32 p) { return p != n; };
    e.estacionTraslados = c.estacion;
    e.confirmarUsuarioDEF = [d = c.usuarioDEF] { return d; };
    frmTrasladoLite f(e);
    EXPECT_FALSE(f.PermisoOK());
  }
}

VELMORA_EN_CADA_MOTOR(TrasladoRapido);

}  // namespace
