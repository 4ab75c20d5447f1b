// The tag editor: nothing changes without the right to change the tagged
// records, and a tag other records carry is not deleted from the list.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "PruebaCatalogo.h"
#include "tags/ui/frmTag.h"

namespace {

// Drives the editor through its own methods and judges the result mostly by the tables. A1 starts
// without tags; B2 carries "Verde", which makes that tag one in use.
class EditorTagsPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // Stops before the inserts if the base could not set up or skipped this engine.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A1"));
    item(QStringLiteral("B2"));
    sql(QStringLiteral("INSERT INTO Tags (Tag) VALUES ('Azul'), ('Verde')"));
    sql(QStringLiteral("INSERT INTO Items_Tags (idItem, Tag) VALUES ('B2', 'Verde')"));
  }
  int asignados(const QString& id) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Items_Tags WHERE idItem = '%1'").arg(id));
  }
};

TEST_P(EditorTagsPrueba, SinDerechoNoSeCambiaNada) {
  frmTag f(db_);
  // Opening succeeds without the right: the tags can be looked at, and only the changes are
  // withheld.
  ASSERT_TRUE(f.PrepararDatos(QStringLiteral("idItem"), QStringLiteral("A1"), QStringLiteral("Items_Tags"), false));
  EXPECT_FALSE(f.PuedeEscribir());
  ASSERT_EQ(f.ListaDisponibles()->count(), 2);
  // A row is selected so that a missing selection cannot be the reason nothing happens.
  f.ListaDisponibles()->setCurrentRow(0);
  f.AsignarTag();
  // The answer is Yes in case the question is asked. If both tags remain, it is due to the missing
  // right and not to a No.
  mensajes_.responder(vb::Yes);
  f.EliminarTag();
  EXPECT_EQ(asignados(QStringLiteral("A1")), 0);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags")), 2);
}

TEST_P(EditorTagsPrueba, ConDerechoAsignaCreaYNoBorraUnTagEnUso) {
  seguridad_.permisos.insert(25010);
  frmTag f(db_);
  ASSERT_TRUE(f.PrepararDatos(QStringLiteral("idItem"), QStringLiteral("A1"), QStringLiteral("Items_Tags"), false));
  ASSERT_TRUE(f.PuedeEscribir());
  f.ListaDisponibles()->setCurrentRow(0);  // Azul
  f.AsignarTag();
  EXPECT_EQ(asignados(QStringLiteral("A1")), 1);
  // The list in the window has to follow the table after an assignment, without being opened
  // again.
  ASSERT_EQ(f.ListaAsignados()->count(), 1);

  f.txtNuevoTag()->setText(QStringLiteral("  rojo; claro' "));
  f.AgregarTag();
  // The typed text is stored cleaned and with capitals: blanks trimmed, semicolon and apostrophe
  // dropped.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags WHERE Tag = 'Rojo Claro'")), 1);
  EXPECT_TRUE(f.txtNuevoTag()->text().isEmpty());
  f.txtNuevoTag()->setText(QStringLiteral("   "));
  // Blanks alone make no tag, so the button goes off as soon as the text changes, before anything
  // can be added.
  EXPECT_FALSE(f.bAgregarTag()->isEnabled());

  // "Verde" is B2's: the question is asked, the database keeps it.
  const QList<QListWidgetItem*> verde = f.ListaDisponibles()->findItems(QStringLiteral("Verde"), Qt::MatchExactly);
  // first() needs a non-empty list, so the test stops here if "Verde" is not offered for A1.
  ASSERT_EQ(verde.size(), 1);
  f.ListaDisponibles()->setCurrentItem(verde.first());
  mensajes_.responder(vb::Yes);
  f.EliminarTag();
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags WHERE Tag = 'Verde'")), 1);
  EXPECT_EQ(asignados(QStringLiteral("B2")), 1);
}

TEST_P(EditorTagsPrueba, UnaTablaONombreQueNoEsSimpleNoSeAbre) {
  // The right is granted so that the refusal can only come from the table name.
  seguridad_.permisos.insert(25010);
  frmTag f(db_);
  EXPECT_FALSE(f.PrepararDatos(QStringLiteral("idItem"), QStringLiteral("A1"),
                               QStringLiteral("Items_Tags; DELETE FROM Tags"), false));
  // After a failed opening the editor reports no right to write, even though the user holds the
  // permission.
  EXPECT_FALSE(f.PuedeEscribir());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Tags")), 2);
}

VELMORA_EN_CADA_MOTOR(EditorTagsPrueba);

}  // namespace
