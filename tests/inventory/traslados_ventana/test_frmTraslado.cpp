// The transfer window driven by keys on each engine: the focus route of a
// line, the default button while a line is under entry, the item search
// on Space, Escape letting go of the line before the document, the
// add-time stock check (exact, summed over the document's lines), the
// target lists, a transfer posted by keys and what it wrote, the scanner,
// the rights, the print seam.
#include "ValoresReporte.h"
#include "PruebaVentanaTraslado.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "traslados/AprobacionSolicitudTraslado.h"
#include "traslados/BusquedaTraslados.h"
#include "traslados/ui/DialogoRevisionTraslados.h"
#include "SerialesDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "nucleo/Core.h"
#include "seriales/FabricaRenglonSeriales.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/ui/VentanaSeriales.h"

namespace {

class VentanaTraslado : public PruebaVentanaTraslado {};

TEST_P(VentanaTraslado, EnterLlevaElFocoPorLaLineaYAgregarEsElBotonPredeterminado) {
  auto f = abrir();
  comenzar(*f);
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  EXPECT_FALSE(f->bAgregar()->isDefault());
  teclearItem(*f, QStringLiteral("A"));
  ASSERT_TRUE(f->ItemCargado());
  EXPECT_TRUE(f->bAgregar()->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), f->cmbUnidad());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("ITEM A"));
  // Each Enter moves on: unit, source, quantity, target.
  QTest::keyClick(f->cmbUnidad(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->cmbDepositoDesde());
  QTest::keyClick(f->cmbDepositoDesde(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->txtCantidad());
  QTest::keyClicks(f->txtCantidad(), QStringLiteral("2"));
  EXPECT_EQ(f->txtCantidad()->text(), QStringLiteral("2"));
  QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->cmbDepositoHasta());
  EXPECT_TRUE(f->Lineas().empty());
  // The first target is the source itself: the user picks the shop.
  QTest::keyClick(f->cmbDepositoHasta(), Qt::Key_Down);
  EXPECT_EQ(frmTraslado::ValorDupla(f->cmbDepositoHasta(), false), QStringLiteral("TIENDA"));
  QTest::keyClick(f->cmbDepositoHasta(), Qt::Key_Return);
  ASSERT_EQ(f->Lineas().size(), 1u);
  EXPECT_EQ(f->Lineas()[0].Cant, Monto(2));
  EXPECT_EQ(f->Lineas()[0].idDepositoAnterior, QStringLiteral("DEF"));
  EXPECT_EQ(f->Lineas()[0].idDeposito, QStringLiteral("TIENDA"));
  // The line stored, the item box is empty and focused again.
  EXPECT_FALSE(f->ItemCargado());
  EXPECT_FALSE(f->bAgregar()->isDefault());
  EXPECT_EQ(QApplication::focusWidget(), f->cmbItem());
  EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
  EXPECT_EQ(f->rpTraslado()->topLevelItemCount(), 1);
  EXPECT_EQ(f->lblTotales()->text(), QStringLiteral("Renglones: 1, Total piezas: ") + local(QStringLiteral("2.00")));
  // With lines the destination can no longer change.
  EXPECT_FALSE(f->cmbDepositoExterno()->isEnabled());
}

TEST_P(VentanaTraslado, EspacioAbreLaBusquedaYValidaLoElegido) {
  auto f = abrir();
  comenzar(*f);
  elegidoEnBusqueda_ = QStringLiteral("F");
  f->cmbItem()->setFocus();
  QTest::keyClicks(f->cmbItem(), QStringLiteral("F"));
  QTest::keyClick(f->cmbItem(), Qt::Key_Space);
  ASSERT_EQ(busquedas_, QStringList{QStringLiteral("F")});
  EXPECT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("F"));
  // The space itself never reaches the box.
  EXPECT_FALSE(f->cmbItem()->currentText().contains(QLatin1Char(' ')));
  // A search closed without a choice leaves the box as it was.
  elegidoEnBusqueda_.clear();
  QTest::keyClick(f->cmbItem(), Qt::Key_Space);
  EXPECT_EQ(busquedas_.size(), 2);
}

TEST_P(VentanaTraslado, EscapeSueltaPrimeroLaLineaYLuegoPreguntaPorElDocumento) {
  auto f = abrir();
  comenzar(*f);
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"));
  ASSERT_EQ(f->Lineas().size(), 1u);
  teclearItem(*f, QStringLiteral("F"));
  ASSERT_TRUE(f->ItemCargado());
  QTest::keyClick(f->cmbUnidad(), Qt::Key_Escape);
  // The line under entry is gone, the document and its line stay, nothing
  // was asked.
  EXPECT_FALSE(f->ItemCargado());
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->Lineas().size(), 1u);
  EXPECT_TRUE(avisos_->preguntas().empty());
  EXPECT_EQ(QApplication::focusWidget(), f->cmbItem());
  // Then the document: No keeps it, Yes abandons it.
  avisos_->responder(vb::No);
  QTest::keyClick(f->cmbItem(), Qt::Key_Escape);
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, frmTraslado::TextoAbandonar());
  EXPECT_TRUE(f->CampoMostrar());
  avisos_->responder(vb::Yes);
  QTest::keyClick(f->cmbItem(), Qt::Key_Escape);
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->Lineas().empty());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
}

// The add-time check takes the source's stock exact and the document's
// earlier lines of the same item, unit, lot and source with it.
TEST_P(VentanaTraslado, LaExistenciaSeComparaExactaYSumada) {
  const struct {
    const char* caso;
    const char* item;
    std::vector<const char*> cantidades;
    size_t lineas;
  } casos[] = {
      {"equal to the stock passes", "F", {"3.5"}, 1},
      {"a ten-thousandth over is refused", "F", {"3.5001"}, 0},
      {"the next whole number is refused", "F", {"4"}, 0},
      {"two lines within the stock", "A", {"2", "3"}, 2},
      {"two lines over the stock together", "A", {"3", "3"}, 1},
      {"fractions are kept", "F", {"1.2345", "2.2655"}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    for (const char* q : c.cantidades) renglon(*f, QString::fromLatin1(c.item), QString::fromLatin1(q));
    EXPECT_EQ(f->Lineas().size(), c.lineas);
    if (c.lineas < c.cantidades.size()) {
      EXPECT_TRUE(avisos_->hubo(QStringLiteral("es mayor que la existencia del depósito")));
    }
    for (size_t i = 0; i < f->Lineas().size(); ++i)
      EXPECT_EQ(f->Lineas()[i].Cant, *Monto::leerInvariante(QString::fromLatin1(c.cantidades[i])));
    avisos_->limpiar();
  }
}

TEST_P(VentanaTraslado, LineasRechazadasPorSeleccion) {
  const struct {
    const char* caso;
    const char* hasta;
    QString mensaje;
  } casos[] = {
      {"same warehouse", "DEF", frmTraslado::TextoDepositosDiferentes()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    teclearItem(*f, QStringLiteral("A"));
    ASSERT_TRUE(f->ItemCargado());
    // The target list offers no DEF: an entry of that code is forced in, in
    // another case, to see the comparison ignore case.
    Dupla::Agregar(f->cmbDepositoHasta(), QStringLiteral("def"), QStringLiteral("def"), QString());
    f->cmbDepositoHasta()->setCurrentIndex(f->cmbDepositoHasta()->count() - 1);
    f->bAgregar()->click();
    EXPECT_TRUE(f->Lineas().empty());
    EXPECT_TRUE(avisos_->hubo(c.mensaje));
    EXPECT_FALSE(f->ItemCargado());
    EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
    avisos_->limpiar();
  }
}

TEST_P(VentanaTraslado, ArticulosRechazados) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('SIN', 'SIN EXISTENCIA', 0)"));
  const struct {
    const char* item;
    QString mensaje;
  } casos[] = {
      {"NOESTA", QStringLiteral("No se encuentra este artículo: NOESTA")},
      {"SIN", frmTraslado::TextoSinExistencias()},
  };
  auto f = abrir();
  comenzar(*f);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    teclearItem(*f, QString::fromLatin1(c.item));
    EXPECT_FALSE(f->ItemCargado());
    EXPECT_TRUE(avisos_->hubo(c.mensaje));
    avisos_->limpiar();
  }
}

// A serialised item is transferred with its serials, with the serial
// numbers' part as the program installs it: its line asks for them, the
// validation refuses it until they are entered, and once posted the
// serials are in the target warehouse.
TEST_P(VentanaTraslado, UnArticuloConSerialesSeTrasladaConSusSeriales) {
  FabricaRenglonSeriales::Instalar();
  InstalarVentanaSeriales();
  // The serial checks run on the program's own database, for the
  // company's inventory.
  struct CompaniaDEF : ServiciosCompania {
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
      return d;
    }
  } compania;
  PrestarServicio<ServiciosCompania>(&compania);
  db_.EsPrimaria(true);
  Core::EstablecerAplicacion(&db_, nullptr);
  // S's two units in DEF came with serials SN-1 and SN-2.
  CrearSerialesMovimiento(db());
  sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, idItem, idIngreso, Tipo, Cant, "
                     "idDeposito, idUnidad, Valido, Anulado) VALUES (42, 'DEF', 'S', 7, 0, 2, 'DEF', 'UND', 1, 0)"));
  for (const char* serial : {"SN-1", "SN-2"})
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, idItemCompuesto, "
                       "Serial, DepositoActual) VALUES ('DEF', 42, 'S', '%1', 'DEF')")
            .arg(QLatin1String(serial)));
  const auto donde = [this](const char* serial) {
    return valor(QStringLiteral("SELECT S.DepositoActual FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                "WHERE S.Serial = '%1' AND S.idCiclo IS NULL AND M.Tipo NOT IN (4, 7)")
                     .arg(QLatin1String(serial)))
        .toString();
  };
  {
    auto f = abrir();
    comenzar(*f);
    renglon(*f, QStringLiteral("S"), QStringLiteral("2"));
    EXPECT_FALSE(avisos_->hubo(QStringLiteral("no está disponible")));
    ASSERT_EQ(f->Lineas().size(), 1u);
    EXPECT_TRUE(f->Lineas()[0].RequiereSerial);
    qint32 total = 0, ingresados = 0;
    ASSERT_TRUE(f->Coleccion().Seriales().TotalSerialesIngresados(1, total, ingresados));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(ingresados, 0);

    // Without its serials the serial window is shown and nothing is posted.
    int ventanas = 0;
    QTimer cerrar;
    QObject::connect(&cerrar, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w); d && d != f.get() && d->isVisible()) {
          ++ventanas;
          d->reject();
        }
      }
    });
    cerrar.start(50);
    avisos_->responder(vb::OK);
    f->bValidar()->click();
    EXPECT_GE(ventanas, 1);
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
    EXPECT_EQ(stock("DEF", "S"), QStringLiteral("2"));
    EXPECT_TRUE(f->Agregar());

    // Entered, the transfer posts and the serials move with the units.
    for (const char* serial : {"SN-1", "SN-2"})
      f->Coleccion().Seriales().InsertarSerial(1, QString::fromLatin1(serial), QStringLiteral("DEF"));
    avisos_->limpiar();
    avisos_->responder(vb::OK);
    ventanas = 0;
    f->bValidar()->click();
    cerrar.stop();
    EXPECT_EQ(ventanas, 0);
    ASSERT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1) << (avisos_->preguntas().empty()
                                                                      ? std::string()
                                                                      : avisos_->ultima().texto.toStdString());
    EXPECT_TRUE(avisos_->hubo(frmTraslado::TextoExito()));
    EXPECT_FALSE(avisos_->algunaEnTransaccion());
    EXPECT_EQ(stock("DEF", "S"), QStringLiteral("0"));
    EXPECT_EQ(stock("TIENDA", "S"), QStringLiteral("2"));
    EXPECT_EQ(donde("SN-1"), QStringLiteral("TIENDA"));
    EXPECT_EQ(donde("SN-2"), QStringLiteral("TIENDA"));
  }
  Core::EstablecerAplicacion(nullptr, nullptr);
  PrestarServicio<ServiciosCompania>(nullptr);
  RegistroServicios::Retirar<IFabricaVentanaSeriales>();
  FabricaRenglonSeriales::Retirar();
}

// Internal targets are regular warehouses only; an external database's
// are its own kind-1 ones; a request goes to the system warehouse.
TEST_P(VentanaTraslado, LasListasDeDestinoSiguenLaEleccion) {
  auto f = abrir();
  comenzar(*f);
  ASSERT_EQ(f->cmbDepositoExterno()->count(), 3);
  EXPECT_EQ(f->cmbDepositoExterno()->itemText(0), QStringLiteral("Sólo Interno"));
  EXPECT_EQ(f->cmbDepositoExterno()->itemText(1), QStringLiteral("A otro inventario"));
  EXPECT_EQ(f->cmbDepositoExterno()->itemText(2), QStringLiteral("SUC2"));
  teclearItem(*f, QStringLiteral("A"));
  EXPECT_EQ(textos(f->cmbDepositoDesde()), (QStringList{QStringLiteral("DEF"), QStringLiteral("TIENDA")}));
  EXPECT_EQ(textos(f->cmbDepositoHasta()), (QStringList{QStringLiteral("DEF"), QStringLiteral("TIENDA")}));
  EXPECT_EQ(f->cmbDepositoDesde()->itemText(0), QStringLiteral("DEF (") + local(QStringLiteral("5.00")) + QLatin1Char(')'));
  EXPECT_EQ(Dupla::De(f->cmbDepositoDesde(), 0).T2, QStringLiteral("5"));

  f->cmbDepositoExterno()->setCurrentIndex(2);
  teclearItem(*f, QStringLiteral("A"));
  EXPECT_EQ(textos(f->cmbDepositoHasta()), QStringList{QStringLiteral("EXT1")});
  EXPECT_EQ(f->cmbDepositoHasta()->itemText(0), QStringLiteral("SUC2\\EXT1"));
  EXPECT_EQ(textos(f->cmbDepositoDesde()), (QStringList{QStringLiteral("DEF"), QStringLiteral("TIENDA")}));

  f->cmbDepositoExterno()->setCurrentIndex(1);
  teclearItem(*f, QStringLiteral("A"));
  EXPECT_EQ(textos(f->cmbDepositoHasta()), QStringList{QStringLiteral("BLOQUEO")});
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Sistema = 1 AND Inv = 'DEF'")), 1);
}

TEST_P(VentanaTraslado, UnTrasladoPorTeclasQuedaRegistrado) {
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('PEDRO', 'Pedro')"));
  auto f = abrir();
  // Another user typed in the code box does not become the author.
  f->cmbCodigo()->setFocus();
  f->cmbCodigo()->setEditText(QString());
  QTest::keyClicks(f->cmbCodigo(), QStringLiteral("PEDRO"));
  QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("ANA"));
  // Enter after the observations goes on to the item, not back to the
  // date above them.
  f->txtObservaciones()->setFocus();
  f->txtObservaciones()->setText(QStringLiteral("  reposición tienda "));
  const QDateTime fecha = f->dtFecha()->dateTime();
  QTest::keyClick(f->txtObservaciones(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f->cmbItem());
  EXPECT_EQ(f->dtFecha()->dateTime(), fecha);
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"));
  renglon(*f, QStringLiteral("F"), QStringLiteral("1.25"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("TIENDA"), QString(), QStringLiteral("L1"));
  ASSERT_EQ(f->Lineas().size(), 3u);
  avisos_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_TRUE(avisos_->hubo(frmTraslado::TextoPreguntaValidar()));
  EXPECT_TRUE(avisos_->hubo(frmTraslado::TextoExito()));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("3"));
  EXPECT_EQ(stock("TIENDA", "A"), QStringLiteral("3"));
  EXPECT_EQ(stock("DEF", "F"), QStringLiteral("2.25"));
  EXPECT_EQ(stock("TIENDA", "F"), QStringLiteral("1.25"));
  EXPECT_EQ(stock("DEF", "A", "L1"), QStringLiteral("0"));
  EXPECT_EQ(stock("TIENDA", "A", "L1"), QStringLiteral("2"));
  // The author is the one logged in; the text upper-cased and trimmed.
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM TrasladoMercancia")).toString(), QStringLiteral("ANA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Observaciones FROM TrasladoMercancia")).toString(),
            QStringLiteral("REPOSICIÓN TIENDA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT MovimientoRealizado FROM TrasladoMercancia")).toInt(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 4")), 3);
  // The posted transfer is on screen, read back, in view mode.
  EXPECT_FALSE(f->Agregar());
  EXPECT_GT(f->NumeroTraslado(), 0);
  EXPECT_EQ(f->lblNumero()->text(), QStringLiteral("Traslado N° %1").arg(f->NumeroTraslado(), 5, 10, QLatin1Char('0')));
  EXPECT_TRUE(f->lblNumero()->isVisible());
  ASSERT_EQ(f->Lineas().size(), 3u);
  EXPECT_EQ(f->Lineas()[1].idItem, QStringLiteral("F"));
  EXPECT_EQ(f->Lineas()[1].Cant, *Monto::leerInvariante(u"1.25"));
  EXPECT_EQ(f->Lineas()[2].ItemCapaCodigo, QStringLiteral("L1"));
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_EQ(f->Validados(), 1);
}

TEST_P(VentanaTraslado, CancelarLaPreguntaNoEscribeNada) {
  auto f = abrir();
  comenzar(*f);
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"));
  avisos_->responder(vb::Cancel);
  f->bValidar()->click();
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("5"));
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->Lineas().size(), 1u);
}

// Stock taken by another station between the line and the validation:
// the posting rolls back and says so afterwards; the document stays.
TEST_P(VentanaTraslado, UnPosteoFallidoDejaElDocumento) {
  auto f = abrir();
  comenzar(*f);
  renglon(*f, QStringLiteral("A"), QStringLiteral("4"));
  ASSERT_EQ(f->Lineas().size(), 1u);
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 3 WHERE idDeposito = 'DEF' AND idItem = 'A' AND "
                     "ItemCapaCodigo = 'DEF'"));
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
  EXPECT_EQ(stock("DEF", "A"), QStringLiteral("3"));
  EXPECT_EQ(stock("TIENDA", "A"), QStringLiteral("1"));
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->Lineas().size(), 1u);
  EXPECT_FALSE(avisos_->hubo(frmTraslado::TextoExito()));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  EXPECT_GE(avisos_->preguntas().size(), 2u);
}

TEST_P(VentanaTraslado, ElLectorDeBarrasEntraElArticulo) {
  sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('7591234500017', 'F', 'UND')"));
  auto f = abrir();
  comenzar(*f);
  // A scanner types the code and its Enter into the item box.
  f->cmbItem()->setFocus();
  QTest::keyClicks(f->cmbItem(), QStringLiteral("7591234500017"));
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  ASSERT_TRUE(f->ItemCargado());
  EXPECT_EQ(f->cmbItem()->currentText(), QStringLiteral("F"));
  EXPECT_EQ(frmTraslado::ValorDupla(f->cmbUnidad(), false), QStringLiteral("UND"));
  EXPECT_EQ(QApplication::focusWidget(), f->cmbUnidad());
}

TEST_P(VentanaTraslado, ModificarUnaLineaLaReemplaza) {
  auto f = abrir();
  comenzar(*f);
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"));
  renglon(*f, QStringLiteral("F"), QStringLiteral("1"));
  ASSERT_EQ(f->Lineas().size(), 2u);
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(0));
  f->cmbItem()->setFocus();
  QTest::keyClick(f->cmbItem(), Qt::Key_Return);
  ASSERT_TRUE(f->Editando());
  EXPECT_EQ(f->bAgregar()->text(), QStringLiteral("&Modificar"));
  EXPECT_EQ(QApplication::focusWidget(), f->txtCantidad());
  f->txtCantidad()->selectAll();
  QTest::keyClicks(f->txtCantidad(), QStringLiteral("5"));
  QTest::keyClick(f->txtCantidad(), Qt::Key_Return);
  QTest::keyClick(f->cmbDepositoHasta(), Qt::Key_Return);
  ASSERT_EQ(f->Lineas().size(), 2u);
  // The line itself is not counted twice against the stock: 5 of 5 pass.
  EXPECT_EQ(f->Lineas()[0].Cant, Monto(5));
  EXPECT_FALSE(f->Editando());
  // Removing the selected line.
  f->rpTraslado()->setCurrentItem(f->rpTraslado()->topLevelItem(1));
  f->bElim()->click();
  ASSERT_EQ(f->Lineas().size(), 1u);
  EXPECT_EQ(f->Lineas()[0].idItem, QStringLiteral("A"));
}

TEST_P(VentanaTraslado, SinDerechoOSinLaEstacionNoSeCompone) {
  const struct {
    const char* caso;
    qint32 negado;
    bool estacion;
  } casos[] = {{"without the right", frmTraslado::kPermisoTraslado, true}, {"without the workstation flag", 0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    negados_ = {c.negado};
    e_.estacionTraslados = c.estacion;
    auto f = abrir(false);
    EXPECT_FALSE(f->PermisoOK());
    comenzar(*f);
    EXPECT_FALSE(f->CampoMostrar());
  }
}

TEST_P(VentanaTraslado, AOtroInventarioPideObservaciones) {
  auto f = abrir();
  comenzar(*f);
  f->cmbDepositoExterno()->setCurrentIndex(1);
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("BLOQUEO"));
  ASSERT_EQ(f->Lineas().size(), 1u);
  f->bValidar()->click();
  EXPECT_EQ(globos_, QStringList{QStringLiteral("Favor introduzca una descripción de este movimiento")});
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
  f->txtObservaciones()->setText(QStringLiteral("para sucursal"));
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  EXPECT_EQ(valor(QStringLiteral("SELECT Diferido FROM TrasladoMercancia")).toInt(), 1);
  EXPECT_EQ(stock("BLOQUEO", "A"), QStringLiteral("1"));
}

// The request window opens with the list of requests and shows the one
// picked; Validar approves it through the request panel, which first asks
// for the destination point.
TEST_P(VentanaTraslado, LaVentanaDeSolicitudesAbreLaListaYApruebaPorElPanel) {
  auto f = abrir();
  comenzar(*f);
  f->cmbDepositoExterno()->setCurrentIndex(frmTraslado::kAOtroInventario);
  f->txtObservaciones()->setText(QStringLiteral("para la sucursal"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("BLOQUEO"));
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  ASSERT_GT(f->NumeroTraslado(), 0);
  revision_ = f->NumeroTraslado();
  auto d = abrir(frmTraslado::kFichaSolicitudes);
  ASSERT_NE(d->PanelSolicitud(), nullptr);
  QTest::qWait(0);
  EXPECT_EQ(d->NumeroTraslado(), revision_);
  EXPECT_TRUE(d->CampoMostrar());
  EXPECT_EQ(d->Lineas().size(), 1u);
  EXPECT_TRUE(d->bValidar()->isEnabled());
  avisos_->limpiar();
  d->bValidar()->click();
  EXPECT_TRUE(avisos_->hubo(AprobacionSolicitudTraslado::TextoSinPunto()));
  EXPECT_EQ(valor(QStringLiteral("SELECT OrdenDeEntradaCreada FROM TrasladoMercancia")).toInt(), 0);
}

TEST_P(VentanaTraslado, LaNotaVaAlServicioDeReportesOSeRehusa) {
  auto f = abrir();
  comenzar(*f);
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"));
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  ASSERT_GT(f->NumeroTraslado(), 0);
  f->Emitir(0);
  auto& r = static_cast<ReportesPedidos&>(*e_.reportes);
  ASSERT_EQ(r.pedidos.size(), 1u);
  EXPECT_EQ(r.pedidos[0].Numero, frmTraslado::kReporteNota);
  EXPECT_EQ(ValoresReporte(r.pedidos[0].Parametros),
            QStringList{QStringLiteral("idTraslado:Entero=%1").arg(f->NumeroTraslado())});
  EXPECT_TRUE(r.pedidos[0].VistaPrevia);
  // Without a report engine the user is told, and nothing runs.
  e_.reportes = std::make_shared<ReportesPedidos>(false);
  auto g = abrir();
  ASSERT_TRUE(g->AbrirTraslado(true, f->NumeroTraslado()));
  avisos_->limpiar();
  g->Emitir(0);
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("La impresión de reportes no está disponible en esta instalación.")));
  EXPECT_TRUE(static_cast<ReportesPedidos&>(*e_.reportes).pedidos.empty());
}

// A transfer to an external database is sent right after its posting; a
// stored one still waiting is sent again only when the user says so.
TEST_P(VentanaTraslado, LaExportacionPendienteSeReintentaSoloSiSePide) {
  int envios = 0;
  auto preparar = [&](frmTraslado& f) {
    frmTraslado::Ganchos g;
    g.exportar = [&](qint32, const QString& db) {
      ++envios;
      EXPECT_EQ(db, QStringLiteral("SUC2"));
      return false;
    };
    f.EstablecerGanchos(g);
  };
  auto f = abrir();
  preparar(*f);
  comenzar(*f);
  f->cmbDepositoExterno()->setCurrentIndex(2);
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("EXT1"));
  ASSERT_EQ(f->Lineas().size(), 1u);
  avisos_->responder(vb::OK).responder(vb::OK).responder(vb::Retry).responder(vb::Cancel);
  f->bValidar()->click();
  EXPECT_EQ(envios, 2);
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("Favor verifique primero la conexión")));
  EXPECT_EQ(valor(QStringLiteral("SELECT DBDestino FROM TrasladoMercancia")).toString(), QStringLiteral("SUC2"));
  const qint32 id = f->NumeroTraslado();
  auto g = abrir();
  preparar(*g);
  g->elegirRevision = [id](frmTraslado&) { return id; };
  avisos_->responder(vb::No);
  ASSERT_TRUE(g->AbrirTraslado(false, 0));
  EXPECT_EQ(envios, 2);
  avisos_->responder(vb::Yes).responder(vb::Cancel);
  ASSERT_TRUE(g->AbrirTraslado(false, 0));
  EXPECT_EQ(envios, 3);
}

TEST_P(VentanaTraslado, ElMenuEmitirYLaVentana) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Traslado de Artículos"));
  EXPECT_TRUE(f->lbIntro()->isVisible());
  const QList<QAction*> a = f->mnuEmitir()->actions();
  ASSERT_EQ(a.size(), 3);
  EXPECT_EQ(a[0]->text(), QStringLiteral("Nota de Traslado"));
  EXPECT_TRUE(a[1]->isSeparator());
  EXPECT_EQ(a[2]->text(), QStringLiteral("Exportar Seriales a Excel"));
  auto d = abrir(frmTraslado::kFichaSolicitudes);
  EXPECT_TRUE(d->ModoDiferido());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Traslado de artículos a otro inventario"));
  EXPECT_FALSE(d->lbIntro()->isVisible());
}

VELMORA_EN_CADA_MOTOR(VentanaTraslado);

}  // namespace

namespace {

// With VELMORA_VER_TRASLADO set (seconds), the window stays on screen that
// long with a document of three lines and a line under entry, and the
// review list over it afterwards, for a person (or a screenshot) to look at
// them on a real display.
class VentanaTrasladoEnPantalla : public PruebaVentanaTraslado {};

TEST_P(VentanaTrasladoEnPantalla, SeMuestra) {
  const int segundos = qEnvironmentVariableIntValue("VELMORA_VER_TRASLADO");
  if (segundos <= 0 || motor() != MotorPrueba::SQLite) GTEST_SKIP() << "only on request, once";
  auto f = abrir();
  QTest::qWait(segundos * 1000);
  comenzar(*f);
  f->txtObservaciones()->setText(QStringLiteral("REPOSICIÓN DE TIENDA"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"));
  renglon(*f, QStringLiteral("F"), QStringLiteral("1.25"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("TIENDA"), QString(), QStringLiteral("L1"));
  teclearItem(*f, QStringLiteral("F"));
  QTest::qWait(segundos * 1000);
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  QTest::qWait(segundos * 1000);
  BusquedaTraslados::Criterio c;
  c.Inventario = QStringLiteral("DEF");
  DialogoRevisionTraslados d(db_, c, f.get());
  d.show();
  QTest::qWait(segundos * 1000);
  d.hide();
  f->hide();
  // The request mode over the same transfer.
  revision_ = f->NumeroTraslado();
  auto g = abrir(frmTraslado::kFichaSolicitudes);
  QTest::qWait(segundos * 1000);
}

VELMORA_EN_CADA_MOTOR(VentanaTrasladoEnPantalla);

}  // namespace
