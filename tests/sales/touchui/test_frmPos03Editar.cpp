// The button editor offscreen on each engine: a series of new buttons,
// however it ends, leaves every row numbered in its folder; the web-shop
// rules; lists keep each code once.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "../touch/PruebaBotonera.h"
#include "MensajesGuionados.h"
#include "touch/ui/frmPos03Editar.h"

namespace {

class EditorPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    // A skip or fatal failure in the base set-up returns only from that function, so without this
    // check the inserts would still run on a fixture that isn't ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'CAFE NEGRO')"));
    // Row 10 is the folder the series test fills, and the one row the web-shop test expects to
    // find at its end.
    fila(10, "BAR", 0, QStringLiteral("01."));
  }
  MensajesGuionados mensajes_;
};

TEST_P(EditorPrueba, UnaSerieTerminadaComoSeaQuedaNumerada) {
  enum class Fin { No, Cancelar, Cerrar };
  for (Fin fin : {Fin::No, Fin::Cancelar, Fin::Cerrar}) {
    // Sparing folder 10 lets each ending start with an empty folder, so the count of 2 below holds
    // on every pass.
    sql(QStringLiteral("DELETE FROM Pos03Botones WHERE idCategoria <> 10"));
    frmPos03Editar e(db_);
    e.Padre(10);
    e.Ambiente(QStringLiteral("BAR"));
    e.ModoCarpeta(false);
    e.CampoItem()->setText(QStringLiteral("CAFE"));
    // Qt doesn't emit editingFinished on setText, so the test emits it to have the item looked up
    // and the caption filled in.
    emit e.CampoItem()->editingFinished();
    EXPECT_EQ(e.TextoBoton()->text(), QStringLiteral("Cafe Negro"));
    // The answer must be set before Aceptar, because the question comes up inside that call.
    mensajes_.responder(vb::Yes);
    e.Aceptar();
    e.TextoBoton()->setText(QStringLiteral("Segundo"));
    // No ends the series at the second button; Yes leaves the editor waiting for a third, which
    // Cancelar or close then abandons.
    mensajes_.responder(fin == Fin::No ? vb::No : vb::Yes);
    e.Aceptar();
    if (fin == Fin::Cancelar) e.Cancelar();
    if (fin == Fin::Cerrar) e.close();
    // Cancelling the third button still counts as accepted, since two were already stored.
    EXPECT_TRUE(e.SeAcepto());
    EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE Padre = 10")), 2);
    EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE Padre = 10 AND (Orden IS NULL OR idRama <> 2)")), 0)
        << static_cast<int>(fin);
  }
}

TEST_P(EditorPrueba, ReglasDeLaTiendaWeb) {
  frmPos03Editar e(db_);
  e.ModoVWEB(true);
  e.Padre(0);
  e.Ambiente(QStringLiteral("BAR"));
  e.ModoCarpeta(false);
  e.CampoItem()->setText(QStringLiteral("CAFE"));
  emit e.CampoItem()->editingFinished();
  mensajes_.responder(vb::OK);
  e.Aceptar();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un valor en el campo \"Unidad\""));
  // Only the set-up's folder remains, so the refused button stored nothing.
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones")), 1);
}

// The price shown is the list's price of the chosen item, "Sin Precio"
// without one.
TEST_P(EditorPrueba, PrecioDeLaListaElegida) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('TE', 'TE')"));
  // TE gets neither unit nor price, which leads to "Sin Precio".
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('CAFE', 'DEF', 1)"));
  sql(QStringLiteral(
      "INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('DEF', 'DEF', 'CAFE', 'DEF', 12.5)"));
  struct Caso {
    const char* item;
    const char* precio;
  } casos[] = {{"CAFE", "12,50"}, {"TE", "Sin Precio"}};
  for (const auto& c : casos) {
    frmPos03Editar e(db_);
    e.ModoCarpeta(false);
    e.CampoItem()->setText(QString::fromLatin1(c.item));
    emit e.CampoItem()->editingFinished();
    EXPECT_EQ(e.TextoPrecio(), QString::fromLatin1(c.precio)) << c.item;
  }
}

TEST_P(EditorPrueba, ListasConCadaCodigoUnaVez) {
  frmPos03Editar e(db_);
  e.ModoCarpeta(false);
  for (const char* c : {"COCINA", "COCINA", "BARRA"}) e.AgregarComandera(QString::fromLatin1(c));
  EXPECT_EQ(e.ListaComanderas()->count(), 2);
}

// Googletest runs a TEST_P only once its suite is instantiated, so this line must stay.
VELMORA_EN_CADA_MOTOR(EditorPrueba);

}  // namespace
