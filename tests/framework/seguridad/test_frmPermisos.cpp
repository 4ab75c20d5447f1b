// The permission editor window on both engines: the tick rule, saving what
// is ticked, the question when leaving a modified module, the
// administrators' group and a refused permission file.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

#include "ServicioPrestado.h"
#include "BusquedaDePrueba.h"
#include "PruebaPermisos.h"
#include "PruebaSeguridad.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "seguridad/ui/frmPermisos.h"
#include "ServiciosSeguridad.h"

namespace {

// Every right of the security module granted, none of the main program's:
// the window's rights are the security module's.
class SeguridadPermisiva : public ServiciosSeguridad {
 public:
  // Registers itself as the security service, so the window under test asks this object for its
  // rights without being told about it.
  SeguridadPermisiva() { PrestarServicio<ServiciosSeguridad>(this); }
  // Withdrawn on destruction, so the registry never points to an object that is gone.
  ~SeguridadPermisiva() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  // Only the module decides; the permission number and the flags are ignored. A window that asked
  // for its rights under the main program's module would be refused.
  bool VerificarPermiso(qint32, const QString&, const QString& modulo, bool, bool, QString*) override {
    return modulo == QLatin1String("SEGURIDAD");
  }
};

// Tests drive the real window by its controls and click handlers, with the messages and the search
// dialog replaced by objects that answer on their own. A test queues its answers before the action
// that asks, and then compares the stored rows.
class VentanaPermisos : public PruebaPermisos {
 protected:
  void SetUp() override {
    PruebaPermisos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventana_ = std::make_unique<frmPermisos>(db_);
  }
  void TearDown() override {
    // The window holds on to the database, so it goes before the base fixture takes that down.
    ventana_.reset();
    PruebaPermisos::TearDown();
  }
  // The group goes both into the code box and into the arguments, as when a user picks it there.
  // Returns whether the window could load it.
  bool abrir(const QString& grupo) {
    ventana_->cmbCodigo()->setEditText(grupo);
    ArgumentosLlenarForm a;
    a.id = grupo;
    return ventana_->Local_LlenarForm(a);
  }
  // Finds a node by its key, "_" and the permission number. Only the loaded module's tree is
  // searched, and callers use the result directly, so the key has to exist there.
  QTreeWidgetItem* nodo(const QString& clave) {
    for (QTreeWidgetItemIterator it(ventana_->tvPermisos()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == clave) return *it;
    return nullptr;
  }
  // Keys of the ticked nodes from top to bottom, each parent before its children. That order is
  // part of what the tests compare.
  QStringList marcados() {
    QStringList r;
    for (QTreeWidgetItemIterator it(ventana_->tvPermisos()); *it; ++it)
      if ((*it)->checkState(0) == Qt::Checked) r << (*it)->data(0, Qt::UserRole).toString();
    return r;
  }
  // Looks the tab up by its text, so tests don't depend on the order of the modules.
  int pestana(const QString& modulo) {
    for (int i = 0; i < ventana_->TabStrip1()->count(); ++i)
      if (ventana_->TabStrip1()->tabText(i) == modulo) return i;
    return -1;
  }

  // The service is declared before the window, so it is registered when SetUp builds the window
  // and, as members are destroyed in reverse, outlives it even if TearDown didn't reset it.
  SeguridadPermisiva seguridad_;
  BusquedaDePrueba busqueda_{&db_};
  std::unique_ptr<frmPermisos> ventana_;
};

// The service above grants rights under SEGURIDAD only, so both answers prove which module the
// window asks about. The module it shows for editing is a different matter and starts as VELMORA.
TEST_P(VentanaPermisos, SusDerechosSonDelModuloDeSeguridad) {
  EXPECT_TRUE(ventana_->PermisoOK());
  EXPECT_TRUE(ventana_->PermitirEdicion());
  EXPECT_EQ(ventana_->ModuloActual(), QStringLiteral("VELMORA"));
}

TEST_P(VentanaPermisos, MarcarBajaALosDescendientesYSeGuardaLoMarcado) {
  conceder(QStringLiteral("CAJA"), 3);
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  EXPECT_EQ(marcados(), QStringList({"_3"}));
  // Ticks set while loading must not count as the user's, or leaving the group untouched would
  // raise the question about saving.
  EXPECT_FALSE(ventana_->Modificado());
  // Ticking 1 takes 2 along, and 4 beneath it. The 3 isn't among its descendants and was ticked
  // already, so the list ends with it.
  nodo(QStringLiteral("_1"))->setCheckState(0, Qt::Checked);
  EXPECT_EQ(marcados(), QStringList({"_1", "_2", "_4", "_3"}));
  // Unticking goes down as well: 4 loses its tick together with 2.
  nodo(QStringLiteral("_2"))->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(marcados(), QStringList({"_1", "_3"}));  // the parent keeps its tick
  EXPECT_TRUE(ventana_->Modificado());
  mensajes_.responder(vb::OK);
  ventana_->bGuardar_Click();
  // Exactly the ticked nodes are stored, each as a grant of its own; 2 and 4, ticked only for a
  // while, leave no row.
  EXPECT_EQ(concesiones(), (Filas{"DEF/CAJA/VELMORA/1", "DEF/CAJA/VELMORA/3"}));
  EXPECT_FALSE(ventana_->CampoMostrar());
}

TEST_P(VentanaPermisos, CambiarDeModuloPreguntaYNoDescartaSinGuardar) {
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  nodo(QStringLiteral("_3"))->setCheckState(0, Qt::Checked);
  mensajes_.responder(vb::No);
  // Changing the tab is what raises the question, so the answer had to be queued before.
  ventana_->TabStrip1()->setCurrentIndex(pestana(QStringLiteral("VENTAS")));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Desea guardar los permisos establecidos en este módulo?"));
  // "No" drops the tick but doesn't stop the change of module: nothing is stored and VENTAS is
  // loaded.
  EXPECT_TRUE(concesiones().empty());
  EXPECT_EQ(ventana_->ModuloActual(), QStringLiteral("VENTAS"));

  nodo(QStringLiteral("_2"))->setCheckState(0, Qt::Checked);
  mensajes_.responder(vb::Yes);
  ventana_->TabStrip1()->setCurrentIndex(pestana(QStringLiteral("VELMORA")));
  // The "Yes" saves the module being left, with the 2 ticked in VENTAS. The 3 dropped before in
  // VELMORA doesn't come back.
  EXPECT_EQ(concesiones(), (Filas{"DEF/CAJA/VENTAS/2"}));
}

TEST_P(VentanaPermisos, LosAdministradoresSeVenConTodoYNoSeGuardan) {
  mensajes_.responder(vb::OK);
  ASSERT_TRUE(abrir(QStringLiteral("ADMIN")));
  // All four nodes of the tree are ticked although no grant is stored: the ticks come from the
  // group being the administrators', not from rows.
  EXPECT_EQ(marcados().size(), 4);
  EXPECT_FALSE(ventana_->tvPermisos()->isEnabled());
  EXPECT_FALSE(ventana_->bGuardar()->isEnabled());
  // Calls the handler directly, past the disabled button, so the handler has to refuse by itself.
  ventana_->bGuardar_Click();
  EXPECT_TRUE(concesiones().empty());
}

TEST_P(VentanaPermisos, AgregarUnDelegadoTraeLosSuyosYGuardarLosEscribe) {
  delegar(QStringLiteral("B"), QStringLiteral("C"));
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  busqueda_.filaElegida = 0;  // "B": the first group offered
  ventana_->bAgregarGrupoDelegado_Click();
  QStringList lista;
  for (int i = 0; i < ventana_->lGruposDelegados()->count(); ++i) lista << ventana_->lGruposDelegados()->item(i)->text();
  // C comes along because B delegates to it, though only B was chosen.
  EXPECT_EQ(lista, QStringList({QStringLiteral("B"), QStringLiteral("C")}));
  mensajes_.responder(vb::OK);
  ventana_->bGuardar_Click();
  // Both are written as direct delegations of CAJA, next to the one from B to C that was there
  // before.
  EXPECT_EQ(delegaciones(), (Filas{"DEF/B>C", "DEF/CAJA>B", "DEF/CAJA>C"}));
}

TEST_P(VentanaPermisos, UnArchivoConEntidadesSeRechazaSinPreguntarElModo) {
  const QString ruta = entorno_.ruta() + QStringLiteral("/permisos.xml");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><PermisosVelmora><Grupos>"
          "<Grupo idGrupo=\"X\" Descripcion=\"&x;\"/></Grupos><GruposPermisos/><Permisos/></PermisosVelmora>");
  f.close();
  bool preguntado = false;
  // Takes the place of the dialog that asks for the import mode. It would answer with a valid
  // choice, so only the flag can tell that the file was turned down before the question.
  ventana_->EstablecerElegirOpcion([&](qint32, qint32, const QString&, const QStringList&) {
    preguntado = true;
    return 1;
  });
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  mensajes_.responder(vb::OK);
  ventana_->ImportarDe(ruta);
  EXPECT_FALSE(preguntado);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("No se pudo cargar el archivo, verifique se se trate de un archivo XML válido"));
  // The refused file leaves no trace of its group.
  EXPECT_FALSE(valor(QStringLiteral("SELECT idGrupo FROM Grupos WHERE idGrupo = 'X'")).isValid());
}

TEST_P(VentanaPermisos, LoCopiadoDeOtroGrupoNoCuentaComoCambio) {
  conceder(QStringLiteral("B"), 2);
  conceder(QStringLiteral("B"), 1, QStringLiteral("VENTAS"));
  conceder(QStringLiteral("CAJA"), 3);
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  busqueda_.filaElegida = 0;  // "B"
  // Two answers, taken in this order: the confirmation of the copy and then a message.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  ventana_->bCopiarDesde_Click();
  // The copied 2 joins the 3 that CAJA already had; its child 4 stays unticked because B doesn't
  // hold it.
  EXPECT_EQ(marcados(), QStringList({"_2", "_3"}));  // one by one, without descendants
  EXPECT_FALSE(ventana_->Modificado());
  EXPECT_TRUE(concesiones().count("DEF/CAJA/VELMORA/3"));
  EXPECT_FALSE(concesiones().count("DEF/CAJA/VELMORA/2"));  // nothing written until saved
  // Remembered so that the check after the change of tab sees whether one more question came up.
  const size_t preguntas = mensajes_.preguntas().size();
  ventana_->TabStrip1()->setCurrentIndex(pestana(QStringLiteral("VENTAS")));
  EXPECT_EQ(mensajes_.preguntas().size(), preguntas);  // discarded without asking
}

TEST_P(VentanaPermisos, OptimizarConLaListaVaciaSoloAvisa) {
  conceder(QStringLiteral("CAJA"), 3);
  ASSERT_TRUE(abrir(QStringLiteral("CAJA")));
  mensajes_.responder(vb::OK);
  // The test leaves the list of delegates empty, so there is nothing to compare the grants with:
  // the handler stops at the message and the grant stays.
  ventana_->bOptimizar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Para utilizar este comando debe agregar algun grupo en esta lista"));
  EXPECT_EQ(concesiones(), (Filas{"DEF/CAJA/VELMORA/3"}));
}

VELMORA_EN_CADA_MOTOR(VentanaPermisos);

// The master user on the database a new shop starts with: the permission
// tree comes with it, so the window opens for him, with the main module's
// tree; while there is no group to give permissions to, he is told so.
class PermisosDeUnaBaseNueva : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_->Instalar();
    // Rights are checked against the current user, so DEF has to be set before a window is built.
    // The real service is used here, not the permissive one above.
    UsuarioActual::establecer(QStringLiteral("DEF"));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaSeguridad::TearDown();
  }
};

TEST_P(PermisosDeUnaBaseNueva, ElUsuarioDEFAbreLosPermisosDeGrupos) {
  {
    // This window lives in its own block and is gone before the group is created; the one below
    // starts afresh and can't gain from anything the first one loaded.
    frmPermisos w(db_);
    EXPECT_TRUE(w.PermisoOK());
    // With no groups the code list can't be filled: the result is false and exactly one message
    // explains why.
    EXPECT_FALSE(w.LlenarCodigo());
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No hay grupos de usuarios a los que asignar permisos. Cree "
                                                       "primero un grupo en \"Grupos de Usuarios\"."));
  }
  // Cleared so that the later check for no questions speaks of the second window alone.
  mensajes_.limpiar();
  grupo(QStringLiteral("CAJA"));
  frmPermisos w(db_);
  ASSERT_TRUE(w.PermisoOK());
  EXPECT_TRUE(w.PermitirEdicion());
  ASSERT_TRUE(w.LlenarCodigo());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  QStringList modulos;
  for (int i = 0; i < w.TabStrip1()->count(); ++i) modulos << w.TabStrip1()->tabText(i);
  // The report library's and the import library's rights have their own tabs.
  EXPECT_EQ(modulos, (QStringList{QStringLiteral("IMPEXP"), QStringLiteral("REPORTES"), QStringLiteral("SEGURIDAD"),
                                  QStringLiteral("VELMORA")}));
  // VELMORA is the last of the four tabs and still the one loaded at the start, so the window
  // picks it by name and not by position.
  EXPECT_EQ(w.ModuloActual(), QStringLiteral("VELMORA"));
  w.cmbCodigo()->setEditText(QStringLiteral("CAJA"));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CAJA");
  ASSERT_TRUE(w.Local_LlenarForm(a));
  // The main module's tree follows the ribbon: its first tab, its groups,
  // their buttons.
  ASSERT_GT(w.tvPermisos()->topLevelItemCount(), 0);
  EXPECT_EQ(w.tvPermisos()->topLevelItem(0)->text(0).trimmed(), QStringLiteral("Inventario"));
  // A heading without children would mean that the module's tree was only partly loaded.
  EXPECT_GT(w.tvPermisos()->topLevelItem(0)->childCount(), 0);
}

// The second fixture in these tests needs its own instantiation; the one further up covers only
// the window's.
VELMORA_EN_CADA_MOTOR(PermisosDeUnaBaseNueva);

}  // namespace
