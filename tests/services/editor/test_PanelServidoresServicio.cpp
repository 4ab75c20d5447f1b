// The servers panel of the line editor as the user works it (offscreen), on
// each engine: the staff offered, the roles of the service, assigning with
// the only role at once or through the menu, a pair refused twice, the
// department's maximum, the default and preset servers, removing, and a
// service without any role saying why nothing can be assigned.
#include "PruebaEditor.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "renglones/ui/PanelServidoresServicio.h"
#include "seguridad/Seguridad.h"
#include "stock/ConsultasInventario.h"

namespace {

// The staff code an entry stands for (it shows the code and the name).
QString codigo(const QListWidgetItem* i) { return i->data(Qt::UserRole).toString(); }

class PanelServidores : public PruebaEditor {
 protected:
  void SetUp() override {
    PruebaEditor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventana_ = std::make_unique<QWidget>();
    ventana_->setWindowTitle(QStringLiteral("Nuevo Renglón"));
    panel_ = new PanelServidoresServicio(ventana_.get());
    (new QVBoxLayout(ventana_.get()))->addWidget(panel_);
    ventana_->show();
  }
  void TearDown() override {
    ventana_.reset();
    PruebaEditor::TearDown();
  }

  // The department of an item, or the department of that code.
  typeDatosDepartamento departamento(const char* codigo) {
    ConsultasInventario c(estacion_, QStringLiteral("DEF"));
    const typeDatosDepartamento d = c.DatosDepartamento(QString::fromLatin1(codigo), true);
    return d.Existe ? d : c.DatosDepartamento(QString::fromLatin1(codigo), false);
  }
  // The panel as the editor leaves it after loading the item.
  void preparar(const typeDatosDepartamento& d) {
    panel_->PrepararServidores(estacion_, d, QString());
    panel_->CargarRoles(estacion_, d);
  }
  QListWidget* lista(int i) { return panel_->ListaServidores(i); }
  void elegir(const char* servidor) {
    panel_->SeleccionarDisponible(QString::fromLatin1(servidor));
    ASSERT_EQ(codigo(lista(0)->currentItem()), QString::fromLatin1(servidor));
  }
  // ">" with the menu's role `rol` chosen when the menu shows.
  void asignar(const char* servidor, const char* rol = nullptr) {
    elegir(servidor);
    QTest::mouseClick(panel_->frmMover(0), Qt::LeftButton);
    if (!rol) return;
    ASSERT_TRUE(panel_->mnuRoles()->isVisible());
    for (QAction* a : panel_->mnuRoles()->actions())
      if (a->text() == QString::fromLatin1(rol)) a->trigger();
    panel_->mnuRoles()->hide();
  }
  QStringList pares() {
    QStringList r;
    const QStringList s = panel_->Servidores();
    const QStringList roles = panel_->Roles();
    EXPECT_EQ(s.size(), roles.size());
    for (qsizetype i = 0; i < s.size(); ++i) r << s[i] + u'/' + roles.value(i);
    return r;
  }

  std::unique_ptr<QWidget> ventana_;
  PanelServidoresServicio* panel_ = nullptr;
};

TEST_P(PanelServidores, OfreceQuienVendeOSirveYSoloElPropioAlUsuarioVinculado) {
  const typeDatosDepartamento d = departamento("REPARA");
  panel_->PrepararServidores(estacion_, d, QString());
  QStringList codigos;
  for (int i = 0; i < lista(0)->count(); ++i) codigos << codigo(lista(0)->item(i));
  codigos.sort();
  EXPECT_EQ(codigos, (QStringList{"DEF", "TEC1", "TEC2"}));
  EXPECT_EQ(codigo(lista(0)->currentItem()), QStringLiteral("DEF"));

  panel_->PrepararServidores(estacion_, d, QStringLiteral("TEC2"));
  ASSERT_EQ(lista(0)->count(), 1);
  EXPECT_EQ(codigo(lista(0)->item(0)), QStringLiteral("TEC2"));
}

// The desk knows its staff by name: each entry shows the code and the name
// (the name, else the description), while what is assigned, preset and
// stored is the code.
TEST_P(PanelServidores, ElPersonalSeVePorSuNombreYSeGuardaPorSuCodigo) {
  sql("UPDATE Personal SET Nombre = 'JUAN PEREZ' WHERE idPersonal = 'TEC1'");
  sql("UPDATE Personal SET Nombre = NULL, Descripcion = 'ANA DIAZ' WHERE idPersonal = 'TEC2'");
  preparar(departamento("REPARA"));
  QStringList vistos;
  for (int i = 0; i < lista(0)->count(); ++i) vistos << lista(0)->item(i)->text();
  vistos.sort();
  EXPECT_EQ(vistos, (QStringList{"DEF - PREDETERMINADO", "TEC1 - JUAN PEREZ", "TEC2 - ANA DIAZ"}));
  panel_->SeleccionarDisponible(QStringLiteral("tec1"));
  ASSERT_TRUE(lista(0)->currentItem());
  EXPECT_EQ(lista(0)->currentItem()->text(), QStringLiteral("TEC1 - JUAN PEREZ"));
  QTest::mouseClick(panel_->frmMover(0), Qt::LeftButton);
  for (QAction* a : panel_->mnuRoles()->actions())
    if (a->text() == QStringLiteral("JEFE")) a->trigger();
  panel_->mnuRoles()->hide();
  EXPECT_EQ(pares(), QStringList{"TEC1/JEFE"});
  ASSERT_EQ(lista(1)->count(), 1);
  EXPECT_EQ(lista(1)->item(0)->text(), QStringLiteral("TEC1 - JUAN PEREZ"));
  typeLineaServicio l;
  panel_->EscribirServidores(l);
  EXPECT_EQ(l.Servidores, QStringList{"TEC1"});
  // A stored line shows its servers by name too.
  preparar(departamento("REPARA"));
  panel_->CargarAsignados({QStringLiteral("TEC2")}, {QStringLiteral("AYUDANTE")});
  EXPECT_EQ(lista(1)->item(0)->text(), QStringLiteral("TEC2 - ANA DIAZ"));
  EXPECT_EQ(pares(), QStringList{"TEC2/AYUDANTE"});
}

TEST_P(PanelServidores, LosRolesDelDepartamentoLosMasUsadosPrimeroOTodosLosActivos) {
  preparar(departamento("REPARA"));
  EXPECT_EQ(panel_->RolesDisponibles(), (QStringList{"AYUDANTE", "JEFE"}));
  EXPECT_EQ(panel_->NumeroRoles(), 2);
  ASSERT_EQ(panel_->mnuRoles()->actions().size(), 2);
  EXPECT_EQ(panel_->mnuRoles()->actions()[0]->text(), QStringLiteral("AYUDANTE"));

  // A department without roles of its own: every active role.
  preparar(departamento("GRASA"));
  EXPECT_EQ(panel_->RolesDisponibles(), (QStringList{"AYUDANTE", "JEFE"}));
}

TEST_P(PanelServidores, ConUnSoloRolAsignaEnSeguidaYSinMenu) {
  preparar(departamento("UNROL"));
  ASSERT_EQ(panel_->NumeroRoles(), 1);
  asignar("TEC1");
  EXPECT_FALSE(panel_->mnuRoles()->isVisible());
  EXPECT_EQ(pares(), QStringList{"TEC1/JEFE"});
  EXPECT_EQ(lista(1)->currentRow(), 0);
  EXPECT_EQ(lista(2)->currentRow(), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PanelServidores, ElMismoServidorConOtroRolSiLaMismaParejaNo) {
  typeDatosDepartamento d = departamento("REPARA");
  d.ServicioMaximoServidores = 5;
  preparar(d);
  asignar("TEC1", "JEFE");
  asignar("TEC1", "AYUDANTE");
  EXPECT_EQ(pares(), (QStringList{"TEC1/JEFE", "TEC1/AYUDANTE"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  asignar("TEC1", "JEFE");
  EXPECT_EQ(pares(), (QStringList{"TEC1/JEFE", "TEC1/AYUDANTE"}));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Ya está asignada esta combinación TEC1/JEFE"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Nuevo Renglón"));
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Exclamation, vb::Exclamation);
  // Another server with a role already taken is a new pair.
  asignar("TEC2", "JEFE");
  EXPECT_EQ(pares(), (QStringList{"TEC1/JEFE", "TEC1/AYUDANTE", "TEC2/JEFE"}));
}

TEST_P(PanelServidores, NoMasServidoresQueLosQuePermiteElDepartamento) {
  struct Caso {
    qint32 maximo;
    int asignados;
  };
  for (const Caso& c : {Caso{1, 1}, Caso{2, 2}}) {
    SCOPED_TRACE(c.maximo);
    mensajes_.limpiar();
    typeDatosDepartamento d = departamento("UNROL");
    d.ServicioMaximoServidores = c.maximo;
    preparar(d);
    asignar("TEC1");
    asignar("TEC2");
    asignar("DEF");
    EXPECT_EQ(panel_->NumeroAsignados(), c.asignados);
    ASSERT_EQ(mensajes_.preguntas().size(), static_cast<size_t>(3 - c.asignados));
    EXPECT_EQ(mensajes_.ultima().texto, PanelServidoresServicio::TextoMaximoServidores());
    EXPECT_EQ(mensajes_.ultima().titulo, Seguridad::NombreProducto());
  }
}

TEST_P(PanelServidores, QuitarUnoYPedirQuitarTodos) {
  typeDatosDepartamento d = departamento("REPARA");
  preparar(d);
  asignar("TEC1", "JEFE");
  asignar("TEC2", "AYUDANTE");
  // Clicking a server selects its role, and the other way round.
  QTest::mouseClick(lista(1)->viewport(), Qt::LeftButton, {}, lista(1)->visualItemRect(lista(1)->item(0)).center());
  EXPECT_EQ(lista(2)->currentRow(), 0);
  QTest::mouseClick(lista(2)->viewport(), Qt::LeftButton, {}, lista(2)->visualItemRect(lista(2)->item(1)).center());
  EXPECT_EQ(lista(1)->currentRow(), 1);
  QTest::mouseClick(lista(1)->viewport(), Qt::LeftButton, {}, lista(1)->visualItemRect(lista(1)->item(0)).center());
  QTest::mouseClick(panel_->frmMover(1), Qt::LeftButton);
  EXPECT_EQ(pares(), QStringList{"TEC2/AYUDANTE"});
  EXPECT_EQ(lista(0)->count(), 3);

  // Space in the assigned list removes too; with nothing left, a beep only.
  lista(1)->setFocus();
  QTest::keyClick(lista(1), Qt::Key_Space);
  EXPECT_TRUE(pares().isEmpty());
  QTest::keyClick(lista(1), Qt::Key_Space);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  QSignalSpy pedido(panel_, &PanelServidoresServicio::QuitarTodosPedido);
  QTest::mouseClick(panel_->frmMover(2), Qt::LeftButton);
  EXPECT_EQ(pedido.count(), 1);
  // The editor answers by preparing the servers again: nothing assigned.
  asignar("TEC1", "JEFE");
  panel_->PrepararServidores(estacion_, d, QString());
  EXPECT_TRUE(pares().isEmpty());
}

TEST_P(PanelServidores, EspacioYDobleClicAsignan) {
  typeDatosDepartamento d = departamento("UNROL");
  d.ServicioMaximoServidores = 2;
  preparar(d);
  elegir("TEC2");
  lista(0)->setFocus();
  QTest::keyClick(lista(0), Qt::Key_Space);
  EXPECT_EQ(pares(), QStringList{"TEC2/JEFE"});
  auto dobleClic = [](QListWidget* l, int fila) {
    const QPoint p = l->visualItemRect(l->item(fila)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
  };
  elegir("TEC1");
  dobleClic(lista(0), lista(0)->currentRow());
  EXPECT_EQ(pares(), (QStringList{"TEC2/JEFE", "TEC1/JEFE"}));
  dobleClic(lista(1), 0);
  EXPECT_EQ(pares(), QStringList{"TEC1/JEFE"});
}

TEST_P(PanelServidores, ElServidorPredeterminadoDelArticulo) {
  struct Caso {
    const char* item;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"REPARA", {"TEC1/JEFE"}},      // its department's default
      {"PULIDO", {"TEC2/AYUDANTE"}},  // its own row's
      {"GRASA", {}},                  // no settings
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    typeDatosDepartamento d = departamento(c.item);
    preparar(d);
    panel_->AsignarServidorPredeterminado(estacion_, QString::fromLatin1(c.item), QString());
    EXPECT_EQ(pares(), c.esperado);
    // Asked again, the pair is already there: nothing doubles.
    panel_->AsignarServidorPredeterminado(estacion_, QString::fromLatin1(c.item), QString());
    EXPECT_EQ(pares(), c.esperado);
  }
  // A default server nobody may choose is not added.
  sql("UPDATE Personal SET Oculto = 1 WHERE idPersonal = 'TEC1'");
  preparar(departamento("REPARA"));
  panel_->AsignarServidorPredeterminado(estacion_, QStringLiteral("REPARA"), QString());
  EXPECT_TRUE(pares().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PanelServidores, ElServidorPrecargadoSoloSeAsignaConUnSoloRol) {
  struct Caso {
    const char* item;
    const char* precargado;
    QStringList esperado;
    const char* seleccionado;
  };
  const Caso casos[] = {
      {"UNROL_ITEM", "TEC2", {"TEC2/JEFE"}, "TEC2"},
      {"REPARA", "TEC2", {}, "TEC2"},
      {"UNROL_ITEM", "NADIE", {}, nullptr},
  };
  sql("INSERT INTO Items (idItem, Descripcion, TipoItem, idDepartamento) VALUES ('UNROL_ITEM', 'UN ROL', 2, "
      "'UNROL')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    preparar(departamento(c.item));
    panel_->AsignarServidorPredeterminado(estacion_, QString::fromLatin1(c.item), QString::fromLatin1(c.precargado));
    EXPECT_EQ(pares(), c.esperado);
    const QListWidgetItem* s = lista(0)->currentItem();
    if (c.seleccionado) {
      ASSERT_TRUE(s);
      EXPECT_EQ(codigo(s), QString::fromLatin1(c.seleccionado));
    }
    for (int i = 0; i < lista(0)->count(); ++i) EXPECT_NE(codigo(lista(0)->item(i)), QStringLiteral("NADIE"));
  }
}

TEST_P(PanelServidores, SinRolesNoSeOfreceNingunoYSeDiceElPorQue) {
  sql("UPDATE RolesServicio SET Activo = 0");
  preparar(departamento("GRASA"));
  EXPECT_EQ(panel_->NumeroRoles(), 0);
  EXPECT_TRUE(panel_->mnuRoles()->actions().isEmpty());
  asignar("TEC1");
  EXPECT_TRUE(pares().isEmpty());
  EXPECT_FALSE(panel_->mnuRoles()->isVisible());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, PanelServidoresServicio::TextoSinRoles());

  // A service that had roles leaves none behind for the next one.
  sql("UPDATE RolesServicio SET Activo = 1");
  preparar(departamento("UNROL"));
  ASSERT_EQ(panel_->NumeroRoles(), 1);
  sql("UPDATE RolesServicio SET Activo = 0");
  preparar(departamento("GRASA"));
  EXPECT_EQ(panel_->NumeroRoles(), 0);
  EXPECT_TRUE(panel_->mnuRoles()->actions().isEmpty());
}

TEST_P(PanelServidores, LosServidoresDeUnaLineaCargadaVuelvenSinDuplicarse) {
  preparar(departamento("REPARA"));
  typeLineaServicio l = servicio();
  l.Servidores = {QStringLiteral("TEC1"), QStringLiteral("TEC2")};
  l.Roles = {QStringLiteral("JEFE"), QStringLiteral("AYUDANTE")};
  panel_->CargarAsignados(l.Servidores, l.Roles);
  EXPECT_EQ(pares(), (QStringList{"TEC1/JEFE", "TEC2/AYUDANTE"}));
  EXPECT_EQ(lista(1)->currentRow(), 0);
  EXPECT_EQ(lista(2)->currentRow(), 0);
  // A preset line written back holds the lists, not its servers twice.
  QTest::mouseClick(panel_->frmMover(1), Qt::LeftButton);
  panel_->EscribirServidores(l);
  EXPECT_EQ(l.Servidores, QStringList{"TEC2"});
  EXPECT_EQ(l.Roles, QStringList{"AYUDANTE"});
}

VELMORA_EN_CADA_MOTOR(PanelServidores);

}  // namespace
