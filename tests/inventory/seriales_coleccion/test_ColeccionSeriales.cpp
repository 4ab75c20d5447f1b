// The line serial collection on a scripted entry window: its lines as the
// owner adds, edits, renumbers and removes them, the window's use (shown,
// only checked, one serial entered), the validation before a store, and the
// warehouse a transfer gives and takes back.
#include <gtest/gtest.h>

#include <memory>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "VentanaGuionada.h"
#include "seriales/ColeccionSerialesVenta.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"

namespace {

// Drives clsRenglonSeriales through a window whose user is a function set by the test. Lines are
// added to the collection, which hands them to the window when it is shown or has to check them,
// and takes them back with their serials if the user accepts. The collection owns the window, and
// the fixture keeps a plain pointer to script the user, grant rights and count how often it was
// shown. Two numberings meet here: the owner's line number, which the components of a composite
// line share, and the 1-based position of an entry in the collection.
class ColeccionSeriales : public ::testing::Test {
 protected:
  void SetUp() override {
    auto v = std::make_unique<VentanaGuionada>();
    // The pointer is taken before the window is moved into the collection, since v is empty
    // afterwards.
    ventana = v.get();
    c = std::make_unique<clsRenglonSeriales>(std::move(v));
    c->OrigenFormulario(DocumentoSerial::kVenta);
  }

  // Entry `indice` with these serials typed in the window and accepted.
  void llenar(qint32 indice, const QStringList& seriales) {
    // Goes through the window and not straight into the collection, so the serials get the
    // window's state check and come back as accepted lines. The index is the entry's position, not
    // its line number.
    ventana->usuario = [=](VentanaGuionada& v) {
      v.escribir(indice, seriales);
      return true;
    };
    ASSERT_TRUE(c->MostrarFormSeriales(false));
    // Without a user the window counts as cancelled, so a later showing cannot type these serials
    // a second time.
    ventana->usuario = nullptr;
  }
  // Line numbers in entry order, with repeats for the components of a composite line.
  QList<qint32> numeros() const {
    QList<qint32> n;
    for (const typeRenglonSeriales& r : c->Renglones()) n << r.Renglon;
    return n;
  }
  QStringList seriales(qint32 indice) const {
    QStringList s;
    const typeRenglonSeriales& r = c->Renglon(indice);
    for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) s << r.Slot(k).Serial;
    return s;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  // Borrowed from c, which destroys the window with itself. It must not be used after c is reset.
  VentanaGuionada* ventana = nullptr;
  std::unique_ptr<clsRenglonSeriales> c;
};

// An empty collection is valid as it stands: every call succeeds without showing the window, and
// only the flag true brings the notice.
TEST_F(ColeccionSeriales, SinRenglonesNoHayVentanaYSoloSeAvisaSiSePide) {
  EXPECT_TRUE(c->MostrarFormSeriales(false));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(c->MostrarFormSeriales(true));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No hay artículos que requieran la introducción de seriales."));
  EXPECT_EQ(ventana->mostrada, 0);
  EXPECT_TRUE(c->LoopSerialesValidados(true));
}

// Removal goes by line number and takes all entries that carry it. From 1, 2, 2, 2, 3, removing 2
// leaves 1, 3: the base collection does not renumber what follows.
TEST_F(ColeccionSeriales, QuitarRenglonQuitaTodasSusEntradas) {
  const struct {
    const char* caso;
    QList<qint32> lineas;  // line number of each entry, in order
    qint32 quitar;
    bool resultado;
    QList<qint32> quedan;
  } casos[] = {
      {"the three components of a composite line", {1, 2, 2, 2, 3}, 2, true, {1, 3}},
      {"the only entry", {4}, 4, true, {}},
      {"a line without entries", {1, 3}, 2, false, {1, 3}},
      {"an empty collection", {}, 1, true, {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    // The cases share one collection, so each starts by emptying it.
    c->Limpiar();
    for (qint32 n : caso.lineas) c->AgregarRenglon(QStringLiteral("S"), n, QStringLiteral("S"), 1, "P", {}, false);
    // An unknown line gives false, but an empty collection gives true, as there is nothing left to
    // remove.
    EXPECT_EQ(c->QuitarRenglon(caso.quitar), caso.resultado);
    EXPECT_EQ(numeros(), caso.quedan);
    EXPECT_EQ(c->NumeroRenglones(), caso.quedan.size());
  }
}

// Follows one line through the quantities 3, 2, 4 and 5. A serial read along with the edit is
// entered only when the quantity grows by exactly one, since a single code can cover only one new
// unit.
TEST_F(ColeccionSeriales, EditarRenglonCambiaCantidadDepositoYEnlace) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 3, QStringLiteral("P"), {}, false);
  llenar(1, {"A1", "A2", "A3"});
  ASSERT_TRUE(c->Renglon(1).Completo);
  // Filling the line showed the window once, so the count is cleared before the edits are watched.
  ventana->mostrada = 0;

  // A shrunk line keeps every serial, but with one too many it is no longer
  // complete.
  c->EditarRenglon(1, 2, QStringLiteral("P"), {}, false, {});
  EXPECT_EQ(seriales(1), QStringList({"A1", "A2", "A3"}));
  EXPECT_EQ(c->Renglon(1).CantidadRequerida, 2);
  // Complete means as many serials as units, so three serials for two units fail just as two for
  // three would.
  EXPECT_FALSE(c->Renglon(1).Completo);

  // Two more units with a serial read: nothing is entered.
  c->EditarRenglon(1, 4, QStringLiteral("P"), QStringLiteral("B1"), false, {});
  EXPECT_EQ(seriales(1).size(), 3);
  EXPECT_TRUE(ventana->agregados.isEmpty());
  // One more: the serial read is entered at once, in upper case, without
  // showing the window.
  c->EditarRenglon(1, 5, QStringLiteral("P"), QStringLiteral("b1"), false, {});
  EXPECT_EQ(ventana->agregados, QStringList({"B1"}));
  EXPECT_EQ(seriales(1), QStringList({"A1", "A2", "A3", "B1"}));
  EXPECT_EQ(ventana->mostrada, 0);

  // Another warehouse: every serial is there now.
  c->EditarRenglon(1, 5, QStringLiteral("OTRO"), {}, false, {});
  // The warehouse is kept in each serial as well as in the line, and both have to move together.
  for (const typeSerial& s : c->Renglon(1).Seriales) EXPECT_EQ(s.Deposito, QStringLiteral("OTRO"));
}

// The fifth argument true cuts the line loose from its stored movement. Quantity and warehouse
// stay as they were, so the cleared ids can come only from that flag.
TEST_F(ColeccionSeriales, EditarSinEnlaceOlvidaMovimientoYCiclos) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  llenar(1, {"A1"});
  // The script writes the ids into the window's copy of the line, and accepting carries them into
  // the collection. The vector counts from 0, while Slot counts from 1.
  ventana->usuario = [](VentanaGuionada& v) {
    v.lineas[0].idMovimientoInventario = 40;
    v.lineas[0].Slot(1).idCiclo = 7;
    return true;
  };
  ASSERT_TRUE(c->MostrarFormSeriales(false));
  c->EditarRenglon(1, 1, QStringLiteral("P"), {}, true, {});
  EXPECT_EQ(c->Renglon(1).idMovimientoInventario, 0);
  EXPECT_EQ(c->Renglon(1).Slot(1).idCiclo, 0);
}

TEST_F(ColeccionSeriales, UnComponenteSeEditaPorSuArticulo) {
  c->AgregarRenglon(QStringLiteral("C1"), 1, QStringLiteral("(K) C1"), 2, QStringLiteral("P"), {}, true);
  c->AgregarRenglon(QStringLiteral("C2"), 1, QStringLiteral("(K) C2"), 2, QStringLiteral("P"), {}, true);
  // Both components have line number 1, so the last argument picks one by its item, whatever its
  // case. Only the second goes from 2 to 6.
  c->EditarRenglon(1, 6, QStringLiteral("P"), {}, false, QStringLiteral("c2"));
  EXPECT_EQ(c->Renglon(1).CantidadRequerida, 2);
  EXPECT_EQ(c->Renglon(2).CantidadRequerida, 6);
  EXPECT_EQ(c->UbicarRenglon(1, 2), 2);
  EXPECT_EQ(c->UbicarRenglon(1, 3), 0);
}

// A serial read together with the item goes in as the line is added, in upper case, and with one
// unit required it completes the line.
TEST_F(ColeccionSeriales, ElSerialLeidoConElArticuloEntraSinMostrarLaVentana) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), QStringLiteral("abc9"), false);
  EXPECT_EQ(ventana->mostrada, 0);
  EXPECT_EQ(seriales(1), QStringList({"ABC9"}));
  EXPECT_TRUE(c->Renglon(1).Completo);
  EXPECT_EQ(c->UltimoAgregado(), 1);
}

// Shows what the reading methods give for a partly filled line, a return line with quantity -1 and
// a line that does not exist.
TEST_F(ColeccionSeriales, DescripcionYSerialDeUnRenglon) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 3, QStringLiteral("P"), {}, false);
  c->AgregarRenglon(QStringLiteral("S"), 2, QStringLiteral("S"), -1, QStringLiteral("P"), {}, false);
  ASSERT_TRUE(c->InsertarSerial(1, QStringLiteral("A1"), QStringLiteral("P")));
  ASSERT_TRUE(c->InsertarSerial(1, QStringLiteral("A2"), QStringLiteral("P")));
  ASSERT_TRUE(c->InsertarSerial(2, QStringLiteral("R1"), QStringLiteral("P")));
  // Position 0 asks for all serials, joined by two spaces. A position above 0 asks for one, and an
  // unfilled one gives an empty text.
  EXPECT_EQ(c->DescripcionSeriales(1, 0), QStringLiteral("A1  A2"));
  EXPECT_EQ(c->DescripcionSeriales(1, 2), QStringLiteral("A2"));
  EXPECT_EQ(c->DescripcionSeriales(1, 3), QString());
  // A return line describes nothing.
  EXPECT_EQ(c->DescripcionSeriales(2, 0), QString());
  // An incomplete line gives no serial, even from a filled slot.
  EXPECT_EQ(c->Serial(1, 1), QString());
  // One serial completes a return of one unit, so here the serial is given.
  EXPECT_EQ(c->Serial(2, 1), QStringLiteral("R1"));

  qint32 total = -1, ingresado = -1;
  ASSERT_TRUE(c->TotalSerialesIngresados(1, total, ingresado));
  EXPECT_EQ(total, 3);
  EXPECT_EQ(ingresado, 2);
  // Set back to -1 to show that an unknown line leaves both outputs untouched.
  total = ingresado = -1;
  EXPECT_FALSE(c->TotalSerialesIngresados(9, total, ingresado));
  EXPECT_EQ(total, -1);
  EXPECT_FALSE(c->InsertarSerial(9, QStringLiteral("X"), QStringLiteral("P")));
  // This does more than count: the line had 2 of 3 serials and was incomplete, and after the call
  // it stands as complete with its 2.
  EXPECT_EQ(c->ContarCantidadReal(1), 2);
  EXPECT_TRUE(c->Renglon(1).Completo);
  EXPECT_EQ(c->ContarCantidadReal(9), 0);
}

// A transfer replaces the warehouse of every entry of a line and remembers the old one, so that it
// can be given back if the transfer does not go through.
TEST_F(ColeccionSeriales, ElTrasladoLlevaTodoElRenglonCompuestoYSoloDeshaceLoQueFijo) {
  c->OrigenFormulario(DocumentoSerial::kTraslado);
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("A"), {}, false);
  c->AgregarRenglon(QStringLiteral("C1"), 2, QStringLiteral("(K) C1"), 1, QStringLiteral("B"), {}, true);
  c->AgregarRenglon(QStringLiteral("C2"), 2, QStringLiteral("(K) C2"), 1, QStringLiteral("B"), {}, true);
  c->EstablecerDepositoTraslado(2, QStringLiteral("DESTINO"));
  // Set twice on purpose: the remembered warehouse must stay B, not become DESTINO, or the undo
  // would stop halfway.
  c->EstablecerDepositoTraslado(2, QStringLiteral("OTRO"));
  EXPECT_EQ(c->Renglon(2).Deposito, QStringLiteral("OTRO"));
  EXPECT_EQ(c->Renglon(3).Deposito, QStringLiteral("OTRO"));
  EXPECT_EQ(c->Renglon(3).DepositoAnterior, QStringLiteral("B"));
  c->DeshacerDepositoTraslado();
  EXPECT_EQ(c->Renglon(1).Deposito, QStringLiteral("A"));
  EXPECT_EQ(c->Renglon(2).Deposito, QStringLiteral("B"));
  EXPECT_EQ(c->Renglon(3).Deposito, QStringLiteral("B"));
  EXPECT_EQ(c->Renglon(3).DepositoAnterior, QString());
  // A second undo has nothing left to give back.
  c->DeshacerDepositoTraslado();
  EXPECT_EQ(c->Renglon(2).Deposito, QStringLiteral("B"));
}

// Each case validates a line that needs one serial and has none. The result depends on the
// argument, on the two rights the window reports and on what the user does when it is shown.
TEST_F(ColeccionSeriales, ValidarAntesDeGuardar) {
  const struct {
    const char* caso;
    bool noCorregir;
    bool bypass;
    // With this right the line may stay without serials, so validation passes and the window is
    // not shown.
    bool requerir;
    int aceptaIncompletoVeces;  // the user accepts the window this many times before typing the serial
    bool cancela;
    bool resultado;
    int mostrada;
  } casos[] = {
      {"not correcting, even with the bypass right", true, true, false, 0, false, false, 0},
      {"not requiring serials", false, false, true, 0, false, true, 0},
      {"accepted incomplete, shown again until filled", false, false, false, 2, false, true, 3},
      {"cancelled", false, false, false, 0, true, false, 1},
      {"accepted incomplete with the bypass right", false, true, false, 1, false, true, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    c->Limpiar();
    ventana->mostrada = 0;
    ventana->permisoBypass = caso.bypass;
    ventana->permisoRequerir = caso.requerir;
    c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
    int veces = 0;
    // With two incomplete acceptances, the first two showings return empty-handed and the third
    // types X1, which makes three. With the bypass right the first incomplete acceptance is
    // enough.
    ventana->usuario = [&](VentanaGuionada& v) {
      if (caso.cancela) {
        // The serial is typed before cancelling, so the check after the loop can show that it
        // stayed in the window and did not reach the collection.
        v.escribir(1, {"X1"});
        return false;
      }
      if (veces++ < caso.aceptaIncompletoVeces) return true;
      v.escribir(1, {"X1"});
      return true;
    };
    EXPECT_EQ(c->LoopSerialesValidados(caso.noCorregir), caso.resultado);
    EXPECT_EQ(ventana->mostrada, caso.mostrada);
    // A cancelled window changes no entry.
    if (caso.cancela) {
      EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
    }
  }
}

// Even a complete line has its serials checked again before a store, because their state may have
// changed since they were typed. The refresh does that without showing the window.
TEST_F(ColeccionSeriales, UnaLineaCompletaSeValidaSinMostrarLaVentana) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  llenar(1, {"OK1"});
  ventana->mostrada = ventana->refrescos = 0;
  EXPECT_TRUE(c->LoopSerialesValidados(false));
  EXPECT_EQ(ventana->mostrada, 0);
  EXPECT_EQ(ventana->refrescos, 1);
  // Checked again, a serial that no longer passes makes the line incomplete.
  ventana->estados.insert(QStringLiteral("OK1"), 3);
  // Code 3 makes the line incomplete, and with correcting turned off the answer is false at once.
  // The new state is still copied back into the entry.
  EXPECT_FALSE(c->LoopSerialesValidados(true));
  EXPECT_EQ(c->Renglon(1).Slot(1).Estado, 3);
}

// The collection can be built without a window and still takes lines, but it then refuses to
// validate them and gives the reason in Motivo, so that unchecked serials are not taken as good.
TEST_F(ColeccionSeriales, SinVentanaNoSeValidaNada) {
  clsRenglonSeriales sin(nullptr);
  sin.AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  EXPECT_FALSE(sin.MostrarFormSeriales(false));
  EXPECT_FALSE(sin.LoopSerialesValidados(false));
  EXPECT_EQ(sin.Motivo(), QStringLiteral("La ventana de seriales no está disponible en esta instalación."));
}

// Emptying ends the work on one document, so read-only and edit mode go back to off. The kind of
// document and the mask rule belong to the owner's form and stay.
TEST_F(ColeccionSeriales, LimpiarConservaTipoYMascara) {
  c->ExigirMascara(true);
  c->SoloLectura(true);
  c->ModoEdicion(true);
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  c->Limpiar();
  EXPECT_EQ(c->NumeroRenglones(), 0);
  EXPECT_FALSE(c->SoloLectura());
  EXPECT_FALSE(c->ModoEdicion());
  EXPECT_TRUE(c->ExigirMascara());
  EXPECT_EQ(c->OrigenFormulario(), DocumentoSerial::kVenta);
  EXPECT_EQ(ventana->origen, DocumentoSerial::kVenta);
}

TEST_F(ColeccionSeriales, LaVentanaRecibeLosModosYSeVaConLaColeccion) {
  c->ExigirMascara(true);
  c->SoloLectura(true);
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  // These checks run while the window is shown, the only time it holds the lines. Returning false
  // then stands for a cancel.
  ventana->usuario = [](VentanaGuionada& v) {
    EXPECT_TRUE(v.exigirMascara);
    EXPECT_TRUE(v.soloLectura);
    EXPECT_EQ(v.lineas.size(), 1u);
    return false;
  };
  EXPECT_FALSE(c->MostrarFormSeriales(false));
  // Also proves that the checks inside the script did run.
  EXPECT_EQ(ventana->mostrada, 1);
  // Used, the window is emptied for the next use.
  EXPECT_TRUE(ventana->lineas.empty());
  // The window dies with the collection, so a shared copy of the flag is taken first and read
  // after the reset.
  const std::shared_ptr<bool> limpios = ventana->guardadosLimpios;
  c.reset();
  EXPECT_TRUE(*limpios);
}

TEST_F(ColeccionSeriales, BlanquearDejaLosRenglonesSinSeriales) {
  c->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  llenar(1, {"A1"});
  c->BlanquearSeriales();
  EXPECT_EQ(c->NumeroRenglones(), 1);
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
  // The entry still requires one serial, so without any it is incomplete again.
  EXPECT_FALSE(c->Renglon(1).Completo);
}

// The sale's collection is used here as its owner sees it, through its interfaces. Unlike the base
// one, it moves later lines up when a line is removed.
TEST_F(ColeccionSeriales, LaVentaCierraElHuecoDeUnRenglonQuitado) {
  auto v = std::make_unique<VentanaGuionada>();
  auto venta = std::make_shared<ColeccionSerialesVenta>(std::move(v));
  std::shared_ptr<IRenglonSeriales> seam = venta;
  // The two interfaces are reached from one another only through the object that implements both,
  // so the cast is made at run time and gives null if the object lacks the second.
  auto* entrada = dynamic_cast<IEntradaSerialesRenglon*>(seam.get());
  ASSERT_NE(entrada, nullptr);
  EXPECT_TRUE(seam->Disponible());
  entrada->AgregarRenglon(QStringLiteral("S"), 1, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  entrada->AgregarRenglon(QStringLiteral("C1"), 3, QStringLiteral("(K) C1"), 1, QStringLiteral("P"), {}, true);
  entrada->AgregarRenglon(QStringLiteral("C2"), 3, QStringLiteral("(K) C2"), 1, QStringLiteral("P"), {}, true);
  entrada->AgregarRenglon(QStringLiteral("S"), 5, QStringLiteral("S"), 1, QStringLiteral("P"), {}, false);
  seam->QuitarRenglon(1);
  auto* coleccion = dynamic_cast<clsRenglonSeriales*>(seam.get());
  ASSERT_NE(coleccion, nullptr);
  QList<qint32> n;
  for (const typeRenglonSeriales& r : coleccion->Renglones()) n << r.Renglon;
  EXPECT_EQ(n, QList<qint32>({2, 2, 4}));
  EXPECT_EQ(seam->NumeroRenglones(), 3);
  // The edit uses the new line number 2, and C2 is now the second entry, so the renumbered lines
  // can still be found.
  EXPECT_TRUE(entrada->EditarRenglonSerial(2, 4, QStringLiteral("P"), {}, false, QStringLiteral("C2")));
  EXPECT_EQ(coleccion->Renglon(2).CantidadRequerida, 4);
}

}  // namespace
