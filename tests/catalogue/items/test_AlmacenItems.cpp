// The item master's storage on both engines: what a save writes, that a save
// and its steps are kept or undone together, and the delete and hide of an
// item with the event log and the prompts of the delete command.
#include <gtest/gtest.h>

#include <QSet>

#include "ServicioPrestado.h"
#include "PruebaItems.h"
#include "cambios/UsuarioActual.h"
#include "items/AlmacenItems.h"
#include "items/AlmacenUnidadesItem.h"
#include "items/EliminacionItem.h"
#include "items/IReglasDepartamentoItem.h"
#include "ServiciosSeguridad.h"
#include "IdentificadoresReales.h"

namespace {

// Grants the rights it holds; anything else only when a supervisor is set,
// who then appears as the one who authorised it. Records the events.
class SeguridadItems : public ServiciosSeguridad {
 public:
  // Lends itself for as long as it lives, so a fixture only has to hold one as a member.
  SeguridadItems() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadItems() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  // A right held directly is authorised by ANA. Otherwise the caller must allow authorisation and
  // a supervisor must be set, whose name is then returned. On refusal por is left as it was; it
  // may be null throughout.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool autorizar, bool, QString* por) override {
    if (permitidos.contains(permiso)) {
      if (por) *por = QStringLiteral("ANA");
      return true;
    }
    if (autorizar && !supervisor.isEmpty()) {
      if (por) *por = supervisor;
      return true;
    }
    return false;
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32, const QString& clave,
                       qint32, clsDB*, const QString& autorizadoPor) override {
    // The four texts go into one arg call, so a percent sign inside one of them is not taken for a
    // place to fill. With nobody authorising, the entry ends in a bare bar, as in "30|ITEME|Item
    // Eliminado: A|A|".
    eventos << QStringLiteral("%1|%2|%3|%4|%5").arg(tipo).arg(corto, descripcion, clave, autorizadoPor);
    return true;
  }
  // Empty unless a test fills it. With supervisor empty as well, every request for a right is
  // refused.
  QSet<qint32> permitidos;
  QString supervisor;
  QStringList eventos;
};

class AlmacenItemsPrueba : public PruebaItems {
 protected:
  // Fills in the code and the description alone; the other fields keep the defaults of DatosItem,
  // which the tests on stored nulls depend on.
  DatosItem nuevo(const QString& id) {
    DatosItem d;
    d.idItem = id;
    d.Descripcion = QStringLiteral("CAMISA");
    return d;
  }
};

TEST_P(AlmacenItemsPrueba, UnNuevoItemSeEscribeConSusValoresYNulos) {
  DatosItem d = nuevo(QStringLiteral("C1"));
  // Text made only of spaces is stored as NULL, and so is the negative degree on the next line.
  d.Descripcion2 = QStringLiteral("   ");
  d.GradoAlcoholico = Monto(-2);
  // 125000 ten-thousandths are 12.5; reading back the same count shows that no decimals were lost.
  d.IAL = Monto::desdeDiezmilesimas(125000);
  d.UsoInterno = true;
  d.ClaseI = 3;
  d.TipoItem = DatosItem::kServicio;
  ASSERT_TRUE(AlmacenItems(db_).Guardar(d, true));
  DatosItem l;
  ASSERT_EQ(AlmacenItems(db_).Leer(QStringLiteral("C1"), false, l), LecturaFicha::Leido);
  EXPECT_EQ(l.Descripcion, QStringLiteral("CAMISA"));
  // The nulls are read from the columns themselves, because the struct filled by Leer need not
  // tell a NULL from an empty value. ReferenciaFabrica and idPatron were never set in d.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Descripcion2 FROM Items WHERE idItem='C1'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT GradoAlcoholico FROM Items WHERE idItem='C1'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT ReferenciaFabrica FROM Items WHERE idItem='C1'")).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT idPatron FROM Items WHERE idItem='C1'")).isNull());
  EXPECT_EQ(l.IAL, Monto::desdeDiezmilesimas(125000));
  EXPECT_TRUE(l.UsoInterno);
  EXPECT_EQ(l.ClaseI, 3);
  EXPECT_EQ(l.TipoItem, DatosItem::kServicio);
  EXPECT_FALSE(l.Oculto);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='C1' AND RequiereSerialesCompuesto=0 AND "
                                   "CantidadAutomaticaCompuesto=0")),
            1);
  // The save also leaves its own row in the change log. The tests that undo a save count these
  // rows again to show that the log goes back with the data.
  EXPECT_EQ(cuantos(QStringLiteral("CambiosDB WHERE Tabla='Items' AND Clave1String='C1' AND Operacion=3")), 1);
}

TEST_P(AlmacenItemsPrueba, ElCompuestoConservaSuTipoYElOcultoVuelveAVerse) {
  item(QStringLiteral("K"), DatosItem::kCompuesto, false, true);
  DatosItem d = nuevo(QStringLiteral("K"));
  d.TipoItem = DatosItem::kCompuesto;
  // The update of a composite item leaves the type column out, so the save cannot alter the stored
  // type. The service further down shows that other types are written.
  EXPECT_FALSE(AlmacenItems::SentenciaGuardar(d, false, db_.Sintaxis()).contains(QStringLiteral("TipoItem")));
  ASSERT_TRUE(AlmacenItems(db_).Guardar(d, false));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem='K'")).toInt(), 1);
  // Saving an item that was hidden makes it visible again.
  EXPECT_EQ(valor(QStringLiteral("SELECT Oculto FROM Items WHERE idItem='K'")).toInt(), 0);
  // An article moved into a service is updated with its type.
  item(QStringLiteral("A"));
  DatosItem a = nuevo(QStringLiteral("A"));
  a.TipoItem = DatosItem::kServicio;
  ASSERT_TRUE(AlmacenItems(db_).Guardar(a, false));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem='A'")).toInt(), 2);
}

TEST_P(AlmacenItemsPrueba, UnPasoQueFallaDeshaceTodoElGuardado) {
  bool corrio = false;
  // The steps run inside the transaction of Guardar, after which a false from one of them undoes
  // everything. The first writes a unit with its cost and the second fails on purpose. They
  // capture local variables by reference, so the list must not outlive the test.
  const QList<AlmacenItems::Paso> pasos{
      [&] {
        AlmacenUnidadesItem::Cambio c;
        c.inventario = QStringLiteral("DEF");
        c.idItem = QStringLiteral("N1");
        c.idUnidad = QStringLiteral("DEF");
        c.CostoActual = Monto(10);
        return AlmacenUnidadesItem(db_).GuardarUnidad(c);
      },
      [&] {
        corrio = true;
        return false;
      }};
  EXPECT_FALSE(AlmacenItems(db_).Guardar(nuevo(QStringLiteral("N1")), true, pasos));
  // Shows that the save got as far as the failing step, so the zero counts below come from undoing
  // work and not from a save that stopped early.
  EXPECT_TRUE(corrio);
  // Level 0 means the failed save left no transaction open; otherwise later writes would join it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='N1'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidades WHERE idItem='N1'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("CambiosDB WHERE Clave1String='N1'")), 0);
  // The same save without the failing step keeps everything.
  EXPECT_TRUE(AlmacenItems(db_).Guardar(nuevo(QStringLiteral("N1")), true, {pasos.front()}));
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem='N1' AND CostoActual=10")), 1);
}

// Saving as new over an existing code must fail rather than update the row, and must leave neither
// a change row nor an open transaction.
TEST_P(AlmacenItemsPrueba, UnaClaveRepetidaNoDejaNada) {
  item(QStringLiteral("R"));
  EXPECT_FALSE(AlmacenItems(db_).Guardar(nuevo(QStringLiteral("R")), true));
  EXPECT_EQ(cuantos(QStringLiteral("CambiosDB WHERE Clave1String='R'")), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenItemsPrueba, RangoDePatronYDescomposicion) {
  item(QStringLiteral("P"));
  unidad(QStringLiteral("P"), QStringLiteral("DEF"), true);
  unidad(QStringLiteral("P"), QStringLiteral("CAJA"), false);
  DatosItem d = nuevo(QStringLiteral("P"));
  d.UsarPatronDesde = 2;
  d.UsarPatronHasta = 7;
  ASSERT_TRUE(AlmacenItems(db_).Guardar(d, false));
  EXPECT_EQ(valor(QStringLiteral("SELECT UsarPatronHasta FROM Items WHERE idItem='P'")).toInt(), 7);
  // A range that starts above zero sets SolicitarDescomponer on the principal unit.
  EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem='P' AND EsPrincipal=1"))
                .toInt(),
            1);
  // The item's save leaves the other units' own choice alone.
  EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem='P' AND EsPrincipal=0"))
                .toInt(),
            0);
  // UsarPatronHasta is still 7 in d, yet a start of 0 means no range, so the end is stored as
  // NULL. The principal unit's flag drops to 0 in the same save.
  d.UsarPatronDesde = 0;
  d.RequiereSeriales = true;
  ASSERT_TRUE(AlmacenItems(db_).Guardar(d, false));
  EXPECT_TRUE(valor(QStringLiteral("SELECT UsarPatronHasta FROM Items WHERE idItem='P'")).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem='P' AND EsPrincipal=1"))
                .toInt(),
            0);
}

TEST_P(AlmacenItemsPrueba, ConsultasDeLasReglas) {
  item(QStringLiteral("A"));
  item(QStringLiteral("S"), 0, true);
  // A row with quantity 0 does not count as stock, while the -1 added below does: the rule is any
  // quantity other than zero, in whatever inventory it lies.
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "0");
  AlmacenItems a(db_);
  EXPECT_FALSE(a.TieneExistenciaSinSeriales(QStringLiteral("A")));
  existencia(QStringLiteral("INV2"), QStringLiteral("D2"), QStringLiteral("A"), QStringLiteral("DEF"), "-1");
  EXPECT_TRUE(a.TieneExistenciaSinSeriales(QStringLiteral("A")));
  EXPECT_TRUE(a.RequiereSerialesGuardado(QStringLiteral("S")));
  EXPECT_FALSE(a.RequiereSerialesGuardado(QStringLiteral("A")));
  EXPECT_TRUE(a.ItemAdmiteModoFraccionario(QStringLiteral("A")));
  // S differs from A in requiring serials, and such an item cannot be sold in fractions.
  EXPECT_FALSE(a.ItemAdmiteModoFraccionario(QStringLiteral("S")));
  // The item helper creates no units, hence zero.
  EXPECT_EQ(a.CantidadUnidadesItem(QStringLiteral("A")), 0);
  departamento(QStringLiteral("ROPA"), 3, false, true, 2, true);
  // Asked for in lower case though stored as ROPA: departments have to be found regardless of case
  // on both engines.
  const DatosDepartamentoItem d = Servicio<IReglasDepartamentoItem>()->DatosDepartamento(db_, QStringLiteral("ropa"));
  EXPECT_TRUE(d.Encontrado);
  EXPECT_TRUE(d.SerialesFijos());
  EXPECT_TRUE(d.UsoInterno);
  EXPECT_EQ(d.ClaseI, 2);
  EXPECT_TRUE(Servicio<IReglasDepartamentoItem>()->DepartamentoBloqueado(db_, QStringLiteral("ROPA")));
  EXPECT_FALSE(Servicio<IReglasDepartamentoItem>()->DatosDepartamento(db_, QStringLiteral("OTRO")).Encontrado);
}

// --- Delete and hide.
class EliminacionPrueba : public PruebaItems {
 protected:
  // A request that is allowed to delete, with no step for the images. The user ANA and the station
  // given here are what a hidden item later shows in OcultoPor and OcultoDesde.
  EliminacionItem::Peticion peticion(const QString& codigo) {
    EliminacionItem::Peticion p;
    p.codigo = codigo;
    p.inventario = QStringLiteral("DEF");
    p.usuario = QStringLiteral("ANA");
    p.estacion = reales::Estacion(1);
    p.permitirEliminar = true;
    p.titulo = QStringLiteral("Items");
    return p;
  }
  SeguridadItems seguridad_;
};

TEST_P(EliminacionPrueba, SinDerechoODEFNoSeToca) {
  item(QStringLiteral("A"));
  auto p = peticion(QStringLiteral("A"));
  p.permitirEliminar = false;
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, p), EliminacionItem::Resultado::Nada);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se permite eliminar"));
  // The default item is recognised in any mix of case, and having permitirEliminar set does not
  // lift the ban.
  for (const char* c : {"DEF", "def", "Def"}) {
    EXPECT_EQ(EliminacionItem::Ejecutar(db_, peticion(QString::fromLatin1(c))), EliminacionItem::Resultado::Nada);
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se puede eliminar el elemento predeterminado")));
  }
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem IN ('A','DEF')")), 2);
}

TEST_P(EliminacionPrueba, NoALaConfirmacionNoOfreceOcultar) {
  item(QStringLiteral("A"));
  mensajes_.responder(vb::No);
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, peticion(QStringLiteral("A"))), EliminacionItem::Resultado::Nada);
  // A single question was asked: answering No ends the command, and hiding is offered only once a
  // confirmed delete has failed.
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A'")), 1);
}

TEST_P(EliminacionPrueba, EliminaSusExistenciasDelInventarioYSusUnidades) {
  item(QStringLiteral("A"));
  unidad(QStringLiteral("A"), QStringLiteral("DEF"), true, QStringLiteral("DEF"));
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "4");
  mensajes_.responder(vb::Yes);
  // The double holds no rights here and has no supervisor, yet the delete goes through: it rests
  // on permitirEliminar in the request. Stock in the request's own inventory is no obstacle and
  // goes with the item.
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, peticion(QStringLiteral("A"))), EliminacionItem::Resultado::Eliminado);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem='A'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE idItem='A'")), 0);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Elemento eliminado con éxito"));
  EXPECT_EQ(seguridad_.eventos, QStringList{QStringLiteral("30|ITEME|Item Eliminado: A|A|")});
}

TEST_P(EliminacionPrueba, ReferidoEnOtroInventarioSeOcultaConSupervisor) {
  item(QStringLiteral("A"));
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "4");
  // This row makes the difference. The delete clears stock for the inventory of the request, DEF,
  // so the one in INV2 still refers to the item and the database refuses.
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "1");
  seguridad_.supervisor = QStringLiteral("JEFE");
  // The confirmation, the database's refusal, the hiding offer.
  mensajes_.responder(vb::Yes).responder(vb::OK).responder(vb::OK);
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, peticion(QStringLiteral("A"))), EliminacionItem::Resultado::Ocultado);
  // Nothing of the refused delete was kept.
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem='A'")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A' AND Oculto=1 AND OcultoPor='ANA' AND "
                                   "OcultoDesde='%1' AND OcultoFecha IS NOT NULL")
                        .arg(reales::Estacion(1))),
            1);
  // The event names JEFE, who authorised, while OcultoPor above keeps ANA, who asked for it.
  EXPECT_EQ(seguridad_.eventos, QStringList{QStringLiteral("30|ITEMO|Ocultamiento de Item: A|A|JEFE")});
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Item ocultado con éxito"));
  QStringList codigos;
  ASSERT_TRUE(AlmacenItems(db_).LlenarCodigos(codigos));
  // A hidden item keeps its row but is left out of the list of codes.
  EXPECT_FALSE(codigos.contains(QStringLiteral("A")));
  EXPECT_TRUE(codigos.contains(QStringLiteral("DEF")));
}

TEST_P(EliminacionPrueba, SinPermisoDeOcultarNadaCambiaNiSeDice) {
  item(QStringLiteral("A"));
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "1");
  // The same answers as in the test before, so the offer to hide is accepted; the missing
  // supervisor is what changes the result.
  mensajes_.responder(vb::Yes).responder(vb::OK).responder(vb::OK);
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, peticion(QStringLiteral("A"))), EliminacionItem::Resultado::Nada);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A' AND Oculto=0 AND OcultoPor IS NULL")), 1);
  EXPECT_TRUE(seguridad_.eventos.isEmpty());
  // The last message is still the offer itself, so no further message follows the refusal.
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Ocultar Item"));
}

TEST_P(EliminacionPrueba, UnaImagenQueNoSeBorraDeshaceElBorrado) {
  item(QStringLiteral("A"));
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("DEF"), "4");
  auto p = peticion(QStringLiteral("A"));
  // Takes the place of the step that removes the item's pictures. Its false has to undo the whole
  // delete, stock included, just as a refusal by the database does.
  p.eliminarImagenes = [] { return false; };
  // Yes confirms the delete, and Cancel answers what is asked after the failure, so the command
  // ends with Nada.
  mensajes_.responder(vb::Yes).responder(vb::Cancel);
  EXPECT_EQ(EliminacionItem::Ejecutar(db_, p), EliminacionItem::Resultado::Nada);
  EXPECT_EQ(cuantos(QStringLiteral("Items WHERE idItem='A'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Cantidades WHERE idItem='A'")), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

}  // namespace

// Each fixture needs its own line: a TEST_P body does not run until its suite is instantiated.
VELMORA_EN_CADA_MOTOR(AlmacenItemsPrueba);
VELMORA_EN_CADA_MOTOR(EliminacionPrueba);
