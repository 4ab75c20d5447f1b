// Permission groups and items sent to an external database: the groups and
// grants of "DEF" replace the destination's in one transaction, a failure
// at any step or a killed station leaves the destination as it was, and
// items go one transaction each with the caller's price flags.
#include "EstacionMatable.h"
#include "PruebaTransferencias.h"
#include "mensajes/ServicioMensajes.h"
#include "UnidadesDePrueba.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/ExportacionTablaSimple.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/TransferenciaGruposPermisos.h"

namespace {

using Paso = TransferenciaGruposPermisos::Paso;

// Fixture with two databases whose rows differ on purpose, so each rule of the transfer has a row
// that would show it broken: grants that must not travel, a group that must stay and one that must
// go.
class GruposPermisos : public PruebaTransferencias {
 protected:
  void SetUp() override {
    PruebaTransferencias::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirDestino();
    // abrirDestino can fail with a fatal assertion, which ends only that function. Without this
    // check the inserts below would run against a destination that is not open.
    if (HasFatalFailure()) return;
    seguridad_.concedidos = {TransferenciaGruposPermisos::kPermisoEditarDBExterna};
    // Here: two groups, grants of the own client group and another one,
    // delegations of the own group of points and another point.
    sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('VEN', 'Ventas local'), "
                       "('CAJ', 'Caja local')"));
    // Only the grants 100 and 200 belong to "DEF" and may travel. Grant 300 belongs to OTRO and
    // must stay behind.
    sql(QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) VALUES "
                       "('VEN', 100, 'VELMORA', 'DEF'), ('CAJ', 200, 'VELMORA', 'DEF'), "
                       "('VEN', 300, 'VELMORA', 'OTRO')"));
    sql(QStringLiteral("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES "
                       "('DEF', 'VEN', 'CAJ'), ('P2', 'CAJ', 'VEN')"));
    // There: VEN has a user and its own description, VIEJO none, and a
    // user without a group.
    destinoSql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('VEN', 'Ventas destino'), "
                              "('VIEJO', 'Sin usuarios')"));
    // U2 has a NULL group to test how unused groups are found. In SQL, NOT IN over a list that
    // contains NULL is never true, so a plain test of that kind would leave VIEJO in place.
    destinoSql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo) VALUES ('U1', 'u', 'VEN'), "
                              "('U2', 'sin grupo', NULL)"));
    // Both rows must disappear, the one of OTRO included, because the destination's grants are
    // replaced as a whole.
    destinoSql(QStringLiteral("INSERT INTO Permisos (idGrupo, Permiso, idModulo, GrupoCliente) VALUES "
                              "('VIEJO', 5, 'VELMORA', 'DEF'), ('ADMIN', 6, 'VELMORA', 'OTRO')"));
    destinoSql(QStringLiteral("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES "
                              "('P9', 'VEN', 'VIEJO')"));
  }
  void destinoSql(const QString& s) { sqlEn(dbDestino(), s); }
  QStringList destinoFilas(const QString& s) { return filasEn(dbDestino(), s); }
  // Joins the rows of the four tables the transfer touches into one list. Each query is ordered,
  // so two footprints can be compared directly, and PermisosCambiados is included because it is
  // the mark the transfer leaves on users.
  QStringList huellaDestino() {
    return destinoFilas(QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos ORDER BY idGrupo")) +
           destinoFilas(QStringLiteral("SELECT idGrupo, Permiso, GrupoCliente FROM Permisos ORDER BY idGrupo, Permiso")) +
           destinoFilas(QStringLiteral("SELECT GrupoPunto, GrupoOrigen, GrupoDelegado FROM GruposPermisos "
                                       "ORDER BY GrupoPunto, GrupoOrigen")) +
           destinoFilas(QStringLiteral("SELECT idUsuario, PermisosCambiados FROM Usuarios ORDER BY idUsuario"));
  }
  ProgresoDePrueba progreso_;
};

TEST_P(GruposPermisos, CopiaLosGruposYConcesionesDeDEFYConservaLosGruposConUsuarios) {
  TransferenciaGruposPermisos t(local_, destino_, progreso_);
  // VEN exists on both sides and has a user there, so it has to keep the description "Ventas
  // destino". CAJ is new and arrives with the local one.
  ASSERT_TRUE(t.TransferirGruposPermisos()) << progreso_.Texto().toStdString();
  // VIEJO goes although a user of the destination has no group.
  EXPECT_EQ(destinoFilas(QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos ORDER BY idGrupo")),
            (QStringList{"ADMIN|ADMINISTRADORES", "CAJ|Caja local", "VEN|Ventas destino"}));
  EXPECT_EQ(destinoFilas(QStringLiteral("SELECT idGrupo, Permiso, idModulo, GrupoCliente FROM Permisos "
                                        "ORDER BY idGrupo, Permiso")),
            (QStringList{"CAJ|200|VELMORA|DEF", "VEN|100|VELMORA|DEF"}));
  EXPECT_EQ(destinoFilas(QStringLiteral("SELECT GrupoPunto, GrupoOrigen, GrupoDelegado FROM GruposPermisos")),
            (QStringList{"DEF|VEN|CAJ"}));
  // Users left at 0 are counted, so the expected 0 means that U2, who has no group, was marked as
  // well.
  EXPECT_EQ(destinoFilas(QStringLiteral("SELECT COUNT(*) FROM Usuarios WHERE PermisosCambiados = 0")),
            (QStringList{"0"}));
  // The order of the steps is part of what is checked: grants are cleared before the groups they
  // name, and groups are copied before the grants that refer to them.
  EXPECT_EQ(progreso_.lineas,
            (QStringList{"Limpiar Permisos ...OK", "Limpiar Grupos Permisos ...OK", "Limpiar Grupos ...OK",
                         "Copiar Grupos ...OK", "Copiar Permisos Grupo ...OK", "Copiar Permisos ...OK",
                         "Refrescar Datos Usuario ...OK", "Finiquitar Transaccion ...OK"}));
}

TEST_P(GruposPermisos, UnFalloEnCualquierPasoDejaElDestinoComoEstaba) {
  // Taken once for all eight rounds. As each round must undo itself, the same footprint holds for
  // the next, and a leftover from one step would also show in those after it.
  const QStringList antes = huellaDestino();
  for (Paso p : {Paso::LimpiarPermisos, Paso::LimpiarGruposPermisos, Paso::LimpiarGrupos, Paso::CopiarGrupos,
                 Paso::CopiarPermisosGrupo, Paso::CopiarPermisos, Paso::RefrescarUsuarios, Paso::Finiquitar}) {
    SCOPED_TRACE(static_cast<int>(p));
    ProgresoDePrueba progreso;
    TransferenciaGruposPermisos t(local_, destino_, progreso);
    // Returning false at the chosen step makes the transfer treat that step as failed, without
    // needing a real database error.
    t.AlPaso = [p](Paso x) { return x != p; };
    EXPECT_FALSE(t.TransferirGruposPermisos());
    // A transaction left open would also swallow the work of the next round.
    EXPECT_EQ(destino_.NivelTransaccion(), 0);
    EXPECT_EQ(huellaDestino(), antes);
    // A failure in the last step ends the log with that step's own error line. At any other step
    // the log closes with the line that reports the rollback.
    EXPECT_EQ(progreso.lineas.last().toStdString(),
              p == Paso::Finiquitar ? "Finiquitar Transaccion ...ERROR" : "Abortar Transaccion ...OK");
  }
}

TEST_P(GruposPermisos, SinElDerechoNoSeTocaNada) {
  seguridad_.concedidos.clear();
  const QStringList antes = huellaDestino();
  TransferenciaGruposPermisos t(local_, destino_, progreso_);
  EXPECT_FALSE(t.TransferirGruposPermisos());
  // The right is asked for exactly once, and the refusal comes before the first progress line.
  EXPECT_EQ(seguridad_.pedidos, (QList<qint32>{TransferenciaGruposPermisos::kPermisoEditarDBExterna}));
  EXPECT_EQ(huellaDestino(), antes);
  EXPECT_TRUE(progreso_.lineas.isEmpty());
}

// A station killed at each step, its destination this test's database (a
// transfer onto itself): the rows are all there or none changed.
TEST_P(GruposPermisos, UnaEstacionMatadaEnCadaPasoNoDejaNadaAMedias) {
  // Unlike huellaDestino, this reads the test's own database, since here the station transfers
  // onto the database it reads from.
  auto huella = [this] {
    return filas(QStringLiteral("SELECT idGrupo, Descripcion FROM Grupos ORDER BY idGrupo")) +
           filas(QStringLiteral("SELECT idGrupo, Permiso, GrupoCliente FROM Permisos ORDER BY idGrupo, Permiso")) +
           filas(QStringLiteral("SELECT GrupoPunto, GrupoOrigen FROM GruposPermisos ORDER BY GrupoPunto, GrupoOrigen")) +
           filas(QStringLiteral("SELECT idUsuario, PermisosCambiados FROM Usuarios ORDER BY idUsuario"));
  };
  // One step while clearing, one while copying and the last one, so the kill falls on a
  // half-emptied, a half-filled and a complete but unconfirmed destination.
  for (Paso p : {Paso::LimpiarGrupos, Paso::CopiarPermisos, Paso::Finiquitar}) {
    SCOPED_TRACE(static_cast<int>(p));
    const QStringList antes = huella();
    EstacionMatable estacion;
    // The station receives the step by value and uses its own db as both source and destination.
    ASSERT_TRUE(estacion.Lanzar(base(), [p](clsDB& db, const std::function<void()>& detenerse) {
      db.ErroresSinMostrar(true);
      ProgresoDePrueba progreso;
      TransferenciaGruposPermisos t(db, db, progreso);
      // It returns true at every step, so the transfer is never told to fail: only the kill can
      // interrupt it, and no rollback code of its own gets to run.
      t.AlPaso = [&](Paso x) {
        if (x == p) detenerse();
        return true;
      };
      t.TransferirGruposPermisos();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // Nothing was confirmed when the station died, so the engine itself has to discard the open
    // transaction.
    EXPECT_EQ(huella(), antes);
  }
}

// Fixture for the item export. A1, A2 and A3 differ only in their key, which lets the tests
// compare the rows of one item with those of another.
class ExportacionItems : public PruebaTransferencias {
 protected:
  void SetUp() override {
    PruebaTransferencias::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirDestino();
    if (HasFatalFailure()) return;
    for (const char* id : {"A1", "A2", "A3"}) articulo(QString::fromLatin1(id));
  }
  // An item with its unit, unit and lot rows in DEF and a price of list L1.
  void articulo(const QString& id) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'Articulo')"), {id});
    // The unit is made sure of in both databases, before the local row that names it.
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    ASSERT_TRUE(asegurarUnidadDePrueba(dbDestino(), QStringLiteral("UND")));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'UND', 1)"), {id});
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', ?, 'UND', 7.5)"),
        {id});
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                       "VALUES ('DEF', ?, 'UND', 'DEF')"),
        {id});
    // articulo runs once for each item but the price list is shared, so only the first call
    // inserts L1.
    if (filas(QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE idLista = 'L1'")).isEmpty())
      sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L1', 'L1')"));
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) "
                       "VALUES ('DEF', 'L1', ?, 'UND', 'DEF', 10)"),
        {id});
  }
  // The item DEF is left out because it is not one of those the tests send.
  QStringList itemsDestino() { return filasEn(dbDestino(), QStringLiteral("SELECT idItem FROM Items WHERE idItem <> 'DEF' ORDER BY idItem")); }
  ExportacionTablaSimple exportacion(ProgresoDePrueba& p, const QString& inv = QStringLiteral("DEF")) {
    ExportacionTablaSimple e(local_, destino_, p);
    // The name is captured by value: inv may refer to a temporary default argument that is gone by
    // the time the export calls this function.
    e.InvExterna = [inv] { return inv; };
    return e;
  }
};

TEST_P(ExportacionItems, LaTablaSeComparaSinMayusculasYSoloLosItemsSeExportan) {
  struct Caso {
    const char* tabla;
    bool resultado;
    QStringList items;
  };
  // The unknown table goes first, while the destination is still empty. The third case sends A1
  // again, so it also shows that an item already there is not duplicated and is no error.
  for (const Caso& c : {Caso{"clientes", false, {}}, Caso{"Item", true, {"A1"}}, Caso{"ITEM", true, {"A1"}}}) {
    SCOPED_TRACE(c.tabla);
    ProgresoDePrueba p;
    ExportacionTablaSimple e = exportacion(p);
    EXPECT_EQ(e.ExportarTablaSimple(QString::fromLatin1(c.tabla), QStringList{"A1"}, false, false), c.resultado);
    EXPECT_EQ(itemsDestino(), c.items);
  }
}

TEST_P(ExportacionItems, SinClavesOSinInventarioDestino) {
  ProgresoDePrueba p;
  // Having no keys is a success with nothing to do, while having keys but no destination inventory
  // is a failure. Neither case writes a progress line or an item.
  ExportacionTablaSimple sinClaves = exportacion(p);
  EXPECT_TRUE(sinClaves.ExportarTablaSimple(QStringLiteral("item"), QVariant(), true, true));
  ExportacionTablaSimple sinInventario = exportacion(p, QString());
  EXPECT_FALSE(sinInventario.ExportarTablaSimple(QStringLiteral("item"), QStringList{"A1"}, true, true));
  EXPECT_TRUE(p.lineas.isEmpty());
  EXPECT_TRUE(itemsDestino().isEmpty());
}

TEST_P(ExportacionItems, LosPreciosVanSoloCuandoElLlamadorLosPide) {
  // A different item is used in each round, so the final list tells which call brought prices: A1
  // went without them and A2 with them.
  for (bool precios : {false, true}) {
    SCOPED_TRACE(precios);
    ProgresoDePrueba p;
    ExportacionTablaSimple e = exportacion(p);
    ASSERT_TRUE(e.ExportarTablaSimple(QStringLiteral("item"), QStringList{precios ? "A2" : "A1"}, precios, false));
  }
  EXPECT_EQ(filasEn(dbDestino(), QStringLiteral("SELECT idItem FROM Precios ORDER BY idItem")), (QStringList{"A2"}));
}

// Sent the way the windows send items (the process they prepare, run by its
// registered body), an item takes its prices along and they replace the
// destination's.
TEST_P(ExportacionItems, LosItemsQueEnvianLasVentanasLlevanSusPrecios) {
  sqlEn(dbDestino(), QStringLiteral("DELETE FROM Precios"));
  ProcesoSincronizacion proceso(local_);
  // This only prepares the arguments; the body found below does the sending when it is given
  // proceso.Argumentos(). The test so depends on the flags set here, not on flags of its own.
  proceso.ProcesarExportar_TablaSimple(QStringLiteral("item"), QStringList{QStringLiteral("A2")}, nullptr);
  CuerposSincronizacion::InstalarTodos();
  const CuerposSincronizacion::Cuerpo* cuerpo = CuerposSincronizacion::Buscar(CodigoProceso::ExportarTablaSimple);
  ASSERT_NE(cuerpo, nullptr);
  ProgresoDePrueba p;
  ContextoProceso c{local_, &destino_, p};
  // The body takes the destination's inventory from this function of the context, so it has to be
  // set before the call.
  c.InvExterna = [] { return QStringLiteral("DEF"); };
  ASSERT_TRUE((*cuerpo)(c, proceso.Argumentos()));
  EXPECT_EQ(filasEn(dbDestino(), QStringLiteral("SELECT idItem, idLista, Precio FROM Precios")).size(), 1);
  EXPECT_EQ(filasEn(dbDestino(), QStringLiteral("SELECT idItem FROM Precios")), QStringList{"A2"});
}

// A failed item asks between items, outside any transaction: Ignore goes
// on, Retry tries the item again, Abort keeps what went before it.
TEST_P(ExportacionItems, UnItemFallidoPreguntaFueraDeLaTransaccion) {
  struct Caso {
    const char* nombre;
    QList<int> respuestas;
    bool resultado;
    QStringList items;
  };
  // Only the first attempt at A2 fails. Ignore skips it and leaves A1 and A3, Retry tries it again
  // and all three arrive, and Abort stops with A1 alone and a false result.
  for (const Caso& c : {Caso{"ignorar", {vb::Ignore}, true, {"A1", "A3"}},
                        Caso{"reintentar", {vb::Retry}, true, {"A1", "A2", "A3"}},
                        Caso{"abortar", {vb::Abort}, false, {"A1"}}}) {
    SCOPED_TRACE(c.nombre);
    // Empties the destination before each case, from the dependent tables up to Items, so that
    // items sent in one case are not counted in the next.
    sqlEn(dbDestino(), QStringLiteral("DELETE FROM Precios"));
    sqlEn(dbDestino(), QStringLiteral("DELETE FROM ItemsUnidadesInvCapas"));
    sqlEn(dbDestino(), QStringLiteral("DELETE FROM ItemsUnidadesInv"));
    sqlEn(dbDestino(), QStringLiteral("DELETE FROM ItemsUnidades"));
    sqlEn(dbDestino(), QStringLiteral("DELETE FROM Items"));
    ProgresoDePrueba p;
    p.respuestas = c.respuestas;
    // Checked at the moment of the question, since a transaction left open while the user thinks
    // would hold its locks on the destination.
    p.alPreguntar = [this] { EXPECT_EQ(destino_.NivelTransaccion(), 0); };
    ExportacionTablaSimple e = exportacion(p);
    int fallos = 0;
    // The counter moves only for A2, because the comparison on its left stops the others. On the
    // first attempt fallos is 0 and the item is refused; on a retry it is 1 and the item is
    // confirmed.
    e.AntesDeConfirmar = [&](const QString& item) { return !(item == QStringLiteral("A2") && fallos++ == 0); };
    EXPECT_EQ(e.ExportarTablaSimple(QStringLiteral("item"), QStringList{"A1", "A2", "A3"}, true, true), c.resultado);
    EXPECT_EQ(itemsDestino(), c.items);
    // This has to be fatal, because the next line reads the first question.
    ASSERT_EQ(p.preguntas.size(), 1);
    EXPECT_TRUE(p.preguntas[0].startsWith(QStringLiteral("No se pudo procesar este Item: A2\r\n\r\nVerifique")));
    // The closing line depends on the result. With Ignore it reports 2 of 3 items sent, and with
    // Retry 3 of 3.
    if (!c.resultado) {
      EXPECT_EQ(p.lineas.last(), QStringLiteral("Operación cancelada por el usuario"));
    } else {
      // The log says the sending has ended, and how many went.
      EXPECT_EQ(p.lineas.last(), QStringLiteral("Envío de items finalizado: %1 de 3 enviados con sus precios")
                                     .arg(c.items.size()));
    }
  }
}

// A station killed inside the second item's transaction: the item before it
// is there whole, nothing of the killed one nor of the next; running the
// export again brings the rest, each item like the first.
TEST_P(ExportacionItems, UnaEstacionMatadaDentroDeUnItemDejaLosAnterioresEnteros) {
  // Every row an item leaves in the destination, without its key.
  auto huella = [this](const char* item) {
    // The letter at the start of each row tells its table. As the item's key is left out, equal
    // items give equal lists.
    QStringList r;
    for (const char* c : {"SELECT 'I', Descripcion FROM Items WHERE idItem = ",
                          "SELECT 'U', idUnidad, EsPrincipal FROM ItemsUnidades WHERE idItem = ",
                          "SELECT 'V', Inv, idUnidad, CostoActual FROM ItemsUnidadesInv WHERE idItem = ",
                          "SELECT 'C', Inv, idUnidad, ItemCapaCodigo FROM ItemsUnidadesInvCapas WHERE idItem = ",
                          "SELECT 'P', Inv, idLista, idUnidad, Precio FROM Precios WHERE idItem = "})
      r += filasEn(dbDestino(), QString::fromLatin1(c) + u'\'' + QString::fromLatin1(item) + u'\'');
    return r;
  };
  // Only the connection names are handed to the station, which clones them into logins of its own.
  const QString local = conexion_.connectionName(), destino = conexionDestino_.connectionName();
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(*baseDestino_, [local, destino](clsDB&, const std::function<void()>& detenerse) {
    // Both sides on the station's own logins.
    QSqlDatabase l = QSqlDatabase::cloneDatabase(local, QStringLiteral("estacion_local"));
    QSqlDatabase d = QSqlDatabase::cloneDatabase(destino, QStringLiteral("estacion_destino"));
    // Returning here means the station never reaches the stopping point, so a login that fails
    // cannot pass for a kill in the middle of A2.
    if (!l.open() || !d.open()) return;
    clsDB dbLocal, dbDestino;
    dbLocal.Conexion(l);
    dbDestino.Conexion(d);
    dbLocal.ErroresSinMostrar(true);
    dbDestino.ErroresSinMostrar(true);
    ProgresoDePrueba p;
    ExportacionTablaSimple e(dbLocal, dbDestino, p);
    e.InvExterna = [] { return QStringLiteral("DEF"); };
    // Called when the rows of A2 are written but not yet confirmed, so the station stops with that
    // transaction open and A1 already confirmed.
    e.AntesDeConfirmar = [&](const QString& item) {
      if (item == QStringLiteral("A2")) detenerse();
      return true;
    };
    e.ExportarItems({"A1", "A2", "A3"}, true, false);
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  const QStringList primero = huella("A1");
  // One row from each of the five tables. Without this check, an empty footprint of A1 would make
  // the comparisons at the end meaningless.
  ASSERT_EQ(primero.size(), 5) << primero.join(u';').toStdString();
  EXPECT_EQ(huella("A2"), QStringList{});
  EXPECT_EQ(huella("A3"), QStringList{});

  ProgresoDePrueba p;
  ExportacionTablaSimple e = exportacion(p);
  // A1 is already in the destination when the export runs again, so it must be accepted without a
  // question and without extra rows.
  ASSERT_TRUE(e.ExportarItems({"A1", "A2", "A3"}, true, false)) << p.Texto().toStdString();
  EXPECT_TRUE(p.preguntas.isEmpty());
  EXPECT_EQ(itemsDestino(), (QStringList{"A1", "A2", "A3"}));
  // A1 serves as the model for all three, A1 itself included, which would show any row doubled by
  // the second run.
  for (const char* item : {"A1", "A2", "A3"}) EXPECT_EQ(huella(item), primero) << item;
}

VELMORA_EN_CADA_MOTOR(GruposPermisos);
VELMORA_EN_CADA_MOTOR(ExportacionItems);

}  // namespace
