// The workstation object on both engines: its identifier and row, the
// document and touch flags, and the installation-wide settings it reads and
// saves as database variables.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>

#include <functional>
#include <memory>

#include "EntornoTemporal.h"
#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"

namespace {

using Estacion = clsEstacionDeTrabajo;

// Anchored at both ends, so the braces, the hyphens and the 8-4-4-4-12 grouping are all required.
// Hex letters must be upper case: "{abcdef01-...}" would fail.
const QRegularExpression kFormaGUID(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));

// What Get_Variable hands back through its reference arguments. The other fields mean something
// only when existe is true. Numbers and switches travel in largo, text in texto.
struct Variable {
  bool existe = false;
  qint32 tipo = 0;
  QString texto;
  qint32 largo = 0;
};

// Each test gets a fresh fixture, and every station built by crear() inside it shares the same
// database and registry helper. That sharing lets a test play several program starts in a row and
// check what one leaves for the next.
class PruebaEstacion : public PruebaConEsquema {
 protected:
  // Renames instead of dropping, so the rows survive and the table can come back. With "Valores",
  // true gives "ValoresAparte" and false restores "Valores"; false therefore needs an earlier call
  // with true.
  void apartarTabla(const QString& tabla, bool apartar) {
    const QString aparte = tabla + QStringLiteral("Aparte");
    ejecutar(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(apartar ? tabla : aparte, apartar ? aparte : tabla));
  }

  // One call stands for one program start: the constructor finds or creates the identifier,
  // registers the row and loads the settings. The caller owns the object, and reset() plays the
  // part of closing the program.
  std::unique_ptr<Estacion> crear(const QString& nombre = QStringLiteral("CAJA-01")) {
    return std::make_unique<Estacion>(db_, zel_, nombre);
  }

  // The ASSERT leaves this helper, not the test that called it. After a failed statement the test
  // is marked as failed but its next lines still run. Values are already pasted into the SQL text,
  // so a quote inside one would break the statement.
  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  // EXPECT is used because ASSERT cannot appear in a function that returns a value. If the query
  // fails the result is 0, with the failure already recorded, so a test expecting 0 still does not
  // pass.
  qint64 contar(const QString& sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
    return q.value(0).toLongLong();
  }
  // Writes with type 1, the type GuardarCaps is expected to use too. It goes straight to the
  // database, around the station's setters and their range checks, which is how tests plant values
  // a setter would have changed.
  void guardarVariable(const QString& codigo, qint32 largo, const QString& texto = {}) {
    ASSERT_TRUE(db_.Set_Variable(codigo, 1, texto, largo));
  }
  Variable variable(const QString& codigo) {
    Variable v;
    v.existe = db_.Get_Variable(codigo, v.tipo, v.texto, v.largo);
    return v;
  }
  // An empty default means a missing IDWS comes back as an empty string, which cannot equal an
  // identifier of the right form.
  QString identificadorRegistrado() {
    QVariant v;
    zel_.Registro_GetValor(QStringLiteral("LOCAL"), QStringLiteral("IDWS"), v, eCadena, QString());
    return v.toString();
  }
  // The column name is pasted in because SQL cannot bind identifiers. An idEstacion without a row
  // updates nothing and still counts as success.
  void marcar(const QString& columna, const QString& idEstacion) {
    ejecutar(QStringLiteral("UPDATE EstacionesDeTrabajo SET %1 = 1 WHERE idEstacion = '%2'").arg(columna, idEstacion));
  }

  // Members are built in this order and destroyed in reverse, so the environment and the message
  // recorder exist before zel_ and outlive it.
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsZelVuzazir zel_;
};

TEST_P(PruebaEstacion, ElPrimerInicioRegistraLaEstacionYElSegundoLaReconoce) {
  auto e = crear();
  EXPECT_TRUE(kFormaGUID.match(e->idWS()).hasMatch()) << e->idWS().toStdString();
  EXPECT_EQ(identificadorRegistrado(), e->idWS());
  EXPECT_TRUE(e->EsNuevo());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE idEstacion = '%1' AND Nombre = "
                                  "'CAJA-01' AND HV = 0 AND HE = 0 AND HS = 0 AND HT = 0 AND HA = 0 AND "
                                  "SoportaTouch = 0")
                       .arg(e->idWS())),
            1);
  EXPECT_FALSE(e->SoportaTouch());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Copied before the reset, since the object that holds the identifier is about to go.
  const QString id = e->idWS();
  e.reset();

  // The second start uses another computer name on purpose. The station is recognised by the
  // identifier kept in the registry, so its row is renamed and no second row appears.
  auto otra = crear(QStringLiteral("CAJA-NUEVA"));
  EXPECT_EQ(otra->idWS(), id);
  EXPECT_FALSE(otra->EsNuevo());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo")), 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE Nombre = 'CAJA-NUEVA'")), 1);
}

TEST_P(PruebaEstacion, UnIdentificadorQueNoEsGUIDSeReemplaza) {
  // Three ways of not being a GUID: empty, plain text, and text that has a brace and a hyphen in
  // the wrong places. The value must be planted anew on every turn, because the previous turn left
  // a valid identifier in the registry.
  for (const char* guardado : {"", "abc", "ABC-{1}"}) {
    SCOPED_TRACE(guardado);
    ASSERT_TRUE(zel_.Registro_SetValor(QStringLiteral("LOCAL"), QStringLiteral("IDWS"), QString::fromUtf8(guardado),
                                       eCadena));
    auto e = crear();
    EXPECT_TRUE(kFormaGUID.match(e->idWS()).hasMatch()) << e->idWS().toStdString();
    EXPECT_EQ(identificadorRegistrado(), e->idWS());
    EXPECT_TRUE(e->EsNuevo());
  }
}

TEST_P(PruebaEstacion, ElNombreDelEquipoSeRecortaA49Caracteres) {
  // Two spaces, 60 letters and one space. Trimming comes first and then the cut, which gives 49
  // letters; cutting first would keep the two spaces and leave just 47 letters.
  const QString largo = QStringLiteral("  ") + QString(60, u'N') + QStringLiteral(" ");
  auto e = crear(largo);
  EXPECT_EQ(e->NombreEquipo(), QString(49, u'N'));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE Nombre = '%1'").arg(QString(49, u'N'))), 1);
}

TEST_P(PruebaEstacion, MarcasDeDocumentos) {
  // Ties a column of the table to the getter that reports it, so one loop can put the same rule to
  // every flag.
  struct Marca {
    const char* columna;
    bool (Estacion::*leer)() const;
  };
  const Marca marcas[] = {{"HV", &Estacion::HV}, {"HE", &Estacion::HE}, {"HS", &Estacion::HS},
                          {"HT", &Estacion::HT}, {"HA", &Estacion::HA}};
  auto e = crear();
  // Not a GUID, which is fine here: this row is inserted directly and no station object is ever
  // created for it.
  const QString otra = QStringLiteral("{OTRA}");
  ejecutar(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('%1', 'OTRA')").arg(otra));
  for (const Marca& m : marcas) {
    SCOPED_TRACE(m.columna);
    const QString columna = QString::fromLatin1(m.columna);
    // The marks are changed by direct SQL, so the object has to read them again before it is
    // asked. The argument false leaves the stored marks alone.
    e->RefrescarValoresH(false);
    // The rule under test: while no row has the mark, every station may; once some row has it,
    // only marked stations may. So the answer goes true, then false when the other station is
    // marked, then true when this one is marked as well.
    EXPECT_TRUE(((*e).*m.leer)()) << "no station marked: every station may";

    marcar(columna, otra);
    e->RefrescarValoresH(false);
    EXPECT_FALSE(((*e).*m.leer)()) << "another station marked";
    // Each column is judged on its own, so a mark in HV must not take away HE, HS, HT or HA.
    for (const Marca& resto : marcas)
      if (&resto != &m) {
        EXPECT_TRUE(((*e).*resto.leer)()) << resto.columna;
      }

    marcar(columna, e->idWS());
    e->RefrescarValoresH(false);
    EXPECT_TRUE(((*e).*m.leer)()) << "this station marked too";
    // Clears the column in every row, so the next flag starts from the unmarked state the first
    // expectation needs.
    ejecutar(QStringLiteral("UPDATE EstacionesDeTrabajo SET %1 = 0").arg(columna));
  }

  // One mark on the other station and touch on this one, then a new object: its constructor must
  // pick up both without a call to RefrescarValoresH.
  marcar(QStringLiteral("HV"), otra);
  marcar(QStringLiteral("SoportaTouch"), e->idWS());
  auto reiniciada = crear();
  EXPECT_FALSE(reiniciada->HV());
  EXPECT_TRUE(reiniciada->SoportaTouch());
  // With true the marks are wiped as well as read again. The other station's HV mark no longer
  // holds this one back, and touch is off in the object and in the table.
  reiniciada->RefrescarValoresH(true);
  for (const Marca& m : marcas) EXPECT_TRUE(((*reiniciada).*m.leer)()) << m.columna;
  EXPECT_FALSE(reiniciada->SoportaTouch());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE SoportaTouch = 1")), 0);
}

TEST_P(PruebaEstacion, SinTablaDeEstacionesElObjetoSeCreaIgual) {
  // Dropped before the station exists, so registering the row fails inside the constructor. The
  // object must still come out usable, and with no marks to read the document flags stay
  // permitted.
  ejecutar(QStringLiteral("DROP TABLE EstacionesDeTrabajo"));
  auto e = crear();
  EXPECT_TRUE(kFormaGUID.match(e->idWS()).hasMatch());
  EXPECT_EQ(e->NombreEquipo(), QStringLiteral("CAJA-01"));
  EXPECT_FALSE(e->EsNuevo()) << "no row was inserted";
  EXPECT_TRUE(e->HV());
  EXPECT_FALSE(mensajes_.preguntas().empty()) << "the failed registration is shown";
}

TEST_P(PruebaEstacion, PantallaTactilEnLaFilaYCopiaEnElRegistro) {
  // The default of -1 tells a missing value from a stored 0. The first check for 0 thus proves
  // that the constructor wrote the copy even with touch off.
  const auto copiaEnRegistro = [this] {
    QVariant v;
    zel_.Registro_GetValor(QString(), QStringLiteral("SoportaTouch"), v, eNumerico, -1);
    return v.toInt();
  };
  auto e = crear();
  EXPECT_EQ(copiaEnRegistro(), 0);
  e->SoportaTouch(true);
  EXPECT_TRUE(e->SoportaTouch());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EstacionesDeTrabajo WHERE SoportaTouch = 1")), 1);
  EXPECT_EQ(copiaEnRegistro(), 0) << "the registry copy follows at the next start";
  e.reset();

  e = crear();
  EXPECT_TRUE(e->SoportaTouch());
  EXPECT_EQ(copiaEnRegistro(), 1);

  // A failed update keeps what the object had.
  ejecutar(QStringLiteral("DROP TABLE EstacionesDeTrabajo"));
  // The row cannot be updated now, so the setter must leave the object at true. Otherwise the
  // object would claim a setting that was not saved.
  e->SoportaTouch(false);
  EXPECT_TRUE(e->SoportaTouch());
  EXPECT_FALSE(mensajes_.preguntas().empty()) << "the failed update is shown";
}

// Shared by the tests with an empty and with a missing table, which must give the same result. The
// defaults are not uniform: the three Srv switches for actor, supplies and financing start on, the
// others checked here start off.
void esperarPorDefecto(const Estacion& e) {
  EXPECT_FALSE(e.CapTallas());
  EXPECT_FALSE(e.CapLiq());
  EXPECT_FALSE(e.SrvMenuBoard());
  EXPECT_TRUE(e.SrvAplicaActor());
  EXPECT_TRUE(e.SrvActivarInsumos());
  EXPECT_TRUE(e.SrvActivarFinanciamiento());
  EXPECT_EQ(e.AnchoDocumentosTextoPlano(), 36);
  EXPECT_EQ(e.FichaClienteServ(), 0);
  EXPECT_EQ(e.ResTamanoMesa(), 0);
  EXPECT_EQ(e.ModoVentanaVentasArea(), 0);
  EXPECT_EQ(e.VentanaVentasAreaNombre(), QStringLiteral("Punto de ventas restaurant"));
  EXPECT_TRUE(e.ServicioMascaraDescripcion().isEmpty());
  EXPECT_EQ(e.ActorServicio(), QStringLiteral("Paciente:"));
}

TEST_P(PruebaEstacion, SinVariablesRigenLosValoresPorDefecto) {
  // The temporary pointer lives until the end of the full expression, so the reference stays valid
  // during the whole call.
  esperarPorDefecto(*crear());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PruebaEstacion, SinTablaDeVariablesRigenLosValoresPorDefecto) {
  ejecutar(QStringLiteral("DROP TABLE Valores"));
  esperarPorDefecto(*crear());
}

TEST_P(PruebaEstacion, ReglasAlLeerLasVariables) {
  // guardadas lists codes with the number stored in largo, and cumple is asked of a station
  // created after they are stored. A rule checked here is therefore one applied on loading, not by
  // a setter.
  struct Caso {
    const char* descripcion;
    std::vector<std::pair<const char*, qint32>> guardadas;
    std::function<bool(const Estacion&)> cumple;
  };
  const std::vector<Caso> casos = {
      {"a stored width is taken as it is", {{"RPTADTP", 20}},
       [](const Estacion& e) { return e.AnchoDocumentosTextoPlano() == 20; }},
      {"a licence implies liquidation", {{"CPSLIC", 1}, {"CPSLIQ", 0}},
       [](const Estacion& e) { return e.CapLiq() && e.CapLic(); }},
      {"liquidation alone", {{"CPSLIQ", 1}}, [](const Estacion& e) { return e.CapLiq() && !e.CapLic(); }},
      {"a Boolean is true only as 1", {{"CPSTALLAS", 2}, {"CPSBALANZ", 1}, {"SRVAPACT", 0}},
       [](const Estacion& e) { return !e.CapTallas() && e.CapBalanza() && !e.SrvAplicaActor(); }},
      {"record-card choices are 0 or 1", {{"SRVFCLIE", 2}, {"SVRFSER", 1}, {"SRVFFAC", -1}},
       [](const Estacion& e) { return e.FichaClienteServ() == 0 && e.FichaServicioServ() == 1 && e.FichaFacturaServ() == 0; }},
      {"actor type outside 0 to 2", {{"SRVTAC", 3}}, [](const Estacion& e) { return e.SrvTipoActorServicio() == 0; }},
      {"actor type inside", {{"SRVTAC", 2}}, [](const Estacion& e) { return e.SrvTipoActorServicio() == 2; }},
      {"clinic mode", {{"VPAMODO", 1}},
       [](const Estacion& e) {
         return e.ModoVentanaVentasArea() == 1 && e.VentanaVentasAreaIcono() == 26166 &&
                e.VentanaVentasAreaMesaNombrePlural() == QStringLiteral("Unidades") &&
                e.VentanaVentasAreaVendedorNombreSingular() == QStringLiteral("Especialista");
       }},
      {"any other mode is a restaurant", {{"VPAMODO", 7}},
       [](const Estacion& e) {
         return e.ModoVentanaVentasArea() == 0 && e.VentanaVentasAreaIcono() == 26120 &&
                e.VentanaVentasAreaMesaNombreSingular() == QStringLiteral("Mesa");
       }},
      {"codes compare without regard to case", {{"cpshist", 1}}, [](const Estacion& e) { return e.CapHistoria(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    // Empties the whole table, so no case sees the variables of the one before and whatever a case
    // does not list takes its default.
    ejecutar(QStringLiteral("DELETE FROM Valores"));
    for (const auto& [codigo, largo] : c.guardadas) guardarVariable(QString::fromLatin1(codigo), largo);
    EXPECT_TRUE(c.cumple(*crear()));
  }
}

TEST_P(PruebaEstacion, ElTextoDeLaMascaraSeLeeDeValorTexto) {
  // The number is 0 and the text carries the value, the reverse of the numeric settings, which are
  // read from largo.
  guardarVariable(QStringLiteral("SRVMASDES"), 0, QStringLiteral("Pieza ## - $"));
  EXPECT_EQ(crear()->ServicioMascaraDescripcion(), QStringLiteral("Pieza ## - $"));
}

TEST_P(PruebaEstacion, ElAnchoDeTextoPlanoNoBajaDe32) {
  auto e = crear();
  // The minimum belongs to the setter: 20 is raised to 32 and 40 passes unchanged. A stored 20, by
  // contrast, is accepted when it is loaded.
  e->AnchoDocumentosTextoPlano(20);
  EXPECT_EQ(e->AnchoDocumentosTextoPlano(), 32);
  e->AnchoDocumentosTextoPlano(40);
  EXPECT_EQ(e->AnchoDocumentosTextoPlano(), 40);
}

TEST_P(PruebaEstacion, GuardarCapsEscribeCadaCambioEnSuForma) {
  // A setter call together with the row it should leave in Valores: code, number and text.
  struct Escritura {
    std::function<void(Estacion&)> cambiar;
    const char* codigo;
    qint32 largo;
    const char* texto;
  };
  // Every value must differ from its default, or nothing would be written and the count below
  // would be wrong. That is why SrvAplicaActor is set to false. The width of 10 is expected as 32
  // because the setter raises it, and the quotes in the last text must reach the table intact.
  const std::vector<Escritura> escrituras = {
      {[](Estacion& e) { e.CapTallas(true); }, "CPSTALLAS", 1, ""},
      {[](Estacion& e) { e.SrvAplicaActor(false); }, "SRVAPACT", 0, ""},
      {[](Estacion& e) { e.CapItems2Descripciones(true); }, "ITM2DESC", 1, ""},
      {[](Estacion& e) { e.FichaFacturaServ(1); }, "SRVFFAC", 1, ""},
      {[](Estacion& e) { e.ResTamanoMesa(80); }, "RTAMMESA", 80, ""},
      {[](Estacion& e) { e.AnchoDocumentosTextoPlano(10); }, "RPTADTP", 32, ""},
      {[](Estacion& e) { e.ModoVentanaVentasArea(1); }, "VPAMODO", 1, ""},
      {[](Estacion& e) { e.SrvTipoActorServicio(2); }, "SRVTAC", 2, ""},
      {[](Estacion& e) { e.ServicioMascaraDescripcion(QStringLiteral("Diente 'x'")); }, "SRVMASDES", 0, "Diente 'x'"},
  };
  auto e = crear();
  // All the changes are made first and a single GuardarCaps saves them, so the test also covers
  // several pending changes in one save.
  for (const auto& w : escrituras) w.cambiar(*e);
  ASSERT_TRUE(e->GuardarCaps());
  for (const auto& w : escrituras) {
    SCOPED_TRACE(w.codigo);
    const Variable v = variable(QString::fromLatin1(w.codigo));
    EXPECT_TRUE(v.existe);
    EXPECT_EQ(v.tipo, 1);
    EXPECT_EQ(v.largo, w.largo);
    EXPECT_EQ(v.texto, QString::fromUtf8(w.texto));
  }
  // DBVERSION is left out because it is not one of the station's settings. Any setting written
  // without having been changed would push the count above the size of the list.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable <> 'DBVERSION'")),
            static_cast<qint64>(escrituras.size()))
      << "only what changed is written";

  auto leida = crear();
  EXPECT_TRUE(leida->CapTallas());
  EXPECT_FALSE(leida->SrvAplicaActor());
  EXPECT_EQ(leida->FichaFacturaServ(), 1);
  EXPECT_EQ(leida->ResTamanoMesa(), 80);
  EXPECT_EQ(leida->AnchoDocumentosTextoPlano(), 32);
  EXPECT_EQ(leida->ModoVentanaVentasArea(), 1);
  EXPECT_EQ(leida->ServicioMascaraDescripcion(), QStringLiteral("Diente 'x'"));
}

// Both stations read the settings at start; each then changes and saves its
// own. Neither may undo the other's change.
TEST_P(PruebaEstacion, LoQueGuardaOtraEstacionSobrevive) {
  // Station b works over a connection of its own, as a second computer would. An ASSERT inside the
  // lambda leaves only the lambda, hence the HasFatalFailure check after the call.
  EnConexionPropia(base(), [&](clsDB& db2) {
    // Both stations must load before either saves. If a then wrote all it had loaded, instead of
    // only its change, it would put CapBalanza and SrvActivarInsumos back to their old values.
    auto a = crear(QStringLiteral("CAJA-A"));
    clsEstacionDeTrabajo b(db2, zel_, QStringLiteral("CAJA-B"));

    b.CapBalanza(true);
    b.SrvActivarInsumos(false);
    ASSERT_TRUE(b.GuardarCaps());
    a->CapTallas(true);
    ASSERT_TRUE(a->GuardarCaps());
    // Saving again with nothing changed writes nothing.
    ASSERT_TRUE(b.GuardarCaps());
  });
  if (HasFatalFailure()) return;

  auto despues = crear();
  EXPECT_TRUE(despues->CapTallas());
  EXPECT_TRUE(despues->CapBalanza());
  EXPECT_FALSE(despues->SrvActivarInsumos());
  // Neither station touched this setting, so no save may have created its variable.
  EXPECT_FALSE(variable(QStringLiteral("CPSSRO")).existe);
}

TEST_P(PruebaEstacion, UnValorFueraDeRangoSeCorrigeAlGuardar) {
  guardarVariable(QStringLiteral("SRVFCLIE"), 2);
  guardarVariable(QStringLiteral("VPAMODO"), 7);
  guardarVariable(QStringLiteral("SRVTAC"), 9);
  guardarVariable(QStringLiteral("RPTADTP"), 20);
  // No setter is called. The three values out of range were loaded as 0, and that difference from
  // the stored 2, 7 and 9 is enough for them to be written.
  ASSERT_TRUE(crear()->GuardarCaps());
  EXPECT_EQ(variable(QStringLiteral("SRVFCLIE")).largo, 0);
  EXPECT_EQ(variable(QStringLiteral("VPAMODO")).largo, 0);
  EXPECT_EQ(variable(QStringLiteral("SRVTAC")).largo, 0);
  EXPECT_EQ(variable(QStringLiteral("RPTADTP")).largo, 20) << "a stored width is left as it is";
}

TEST_P(PruebaEstacion, UnGuardadoFallidoNoEscribeNadaYPuedeRepetirse) {
  auto e = crear();
  e->CapZL(true);
  e->CapSRV(true);
  // Set aside after the station has loaded, so that the save is what fails and not the start.
  apartarTabla(QStringLiteral("Valores"), true);
  EXPECT_FALSE(e->GuardarCaps());
  // The failed save must not leave a transaction open, or later work on this connection would run
  // inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);

  apartarTabla(QStringLiteral("Valores"), false);
  // No setter is called again: both changes must still be pending in the object after the failure.
  ASSERT_TRUE(e->GuardarCaps());
  EXPECT_EQ(variable(QStringLiteral("CPSZL")).largo, 1);
  EXPECT_EQ(variable(QStringLiteral("CPSSRV")).largo, 1);
}

TEST_P(PruebaEstacion, ActorDelServicio) {
  // Text as typed, as stored with its colon, and as returned without it. Outer spaces are trimmed,
  // so "  Cliente  " becomes "Cliente:", and empty text falls back to the default "Paciente:".
  struct Caso {
    const char* escrito;
    const char* guardado;
    const char* sinDosPuntos;
  };
  const Caso casos[] = {
      {"  Cliente  ", "Cliente:", "Cliente"},
      {"", "Paciente:", "Paciente"},
      {"Dueño de la mascota", "Dueño de la mascota:", "Dueño de la mascota"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    auto e = crear();
    e->ActorServicioSinDosPuntos(QString::fromUtf8(c.escrito));
    EXPECT_EQ(e->ActorServicio(), QString::fromUtf8(c.guardado));
    EXPECT_EQ(e->ActorServicioSinDosPuntos(), QString::fromUtf8(c.sinDosPuntos));
    // The setter has already written the variable, with no GuardarCaps in between. Its type is 0,
    // unlike the settings that GuardarCaps writes with type 1.
    const Variable v = variable(QStringLiteral("SRVCACTOR"));
    EXPECT_EQ(v.tipo, 0);
    EXPECT_EQ(v.texto, QString::fromUtf8(c.guardado));
    EXPECT_EQ(crear()->ActorServicio(), QString::fromUtf8(c.guardado));
  }
}

TEST_P(PruebaEstacion, PlantillaDelDocumentoDeGarantia) {
  auto e = crear();
  EXPECT_EQ(e->PlantillaDocumentoGarantia(),
            zel_.RutaArchivoDatos(true) + QStringLiteral("PlantillasImpresion/Word/Documento Garantia.dot"));
  // The accent in the file name checks that the path survives the trip through the database. The
  // setter saves at once, so the next station reads it without GuardarCaps.
  const QString propia = entorno_.ruta(QStringLiteral("plantillas/garantía.dot"));
  e->PlantillaDocumentoGarantia(propia);
  EXPECT_EQ(variable(QStringLiteral("TMPL_DOCGAR")).texto, propia);
  EXPECT_EQ(crear()->PlantillaDocumentoGarantia(), propia);
}

VELMORA_EN_CADA_MOTOR(PruebaEstacion);

}  // namespace
