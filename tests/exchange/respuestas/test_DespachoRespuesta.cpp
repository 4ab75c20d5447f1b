// An answer's action run by its handler on each engine: what each
// acknowledgement, validation and session answer changes, what it refuses,
// and that a failing handler (false, an error it does not trap, a
// transaction of its own left open) or statement leaves nothing behind: no
// open transaction, nothing written, the answer not processed.
#include <QSignalSpy>

#include "PruebaRespuestas.h"
#include "intercambio/RespuestasTransaccion.h"

namespace {

// Feeds single answers to a SincronizacionXML processor and compares the database, the processor's
// fields and its log before and after. Each test seeds rows with sql, hands a type and a body to
// correr, and reads the rows back with valor or numero. The type in the answer selects the action;
// the tests on failure and preparation register their own handlers under the action's name, and
// the others use what the processor already has. correr also checks after each answer that db_ is
// at transaction level 0, so that rule is tested in every case that passes through it.
class DespachoRespuesta : public PruebaRespuestas {
 protected:
  // Runs the answer; whether it was processed, and the window released.
  struct Resultado {
    // The two flags are independent. An action without a handler is not processed but still
    // releases the window, while a handler that fails does neither.
    bool procesada = false;
    bool finalizada = false;
    QString registro;
  };
  // Takes the processor from the caller, so a test can set fields such as HayMas or register
  // handlers first and inspect the processor afterwards.
  Resultado correr(SincronizacionXML& p, const QString& tipo, const QString& cuerpo) {
    Respuesta r;
    r.tipo = tipo;
    r.cuerpo = cuerpo;
    EXPECT_TRUE(p.XML(r.xml()));
    // Attached before the first Activar, since a signal sent earlier than the spy would go
    // uncounted.
    QSignalSpy fin(&p, &SincronizacionXML::RespuestaFinalizada);
    p.Activar();
    // The second activation must not finish the answer again: the signal count may be 0 or 1 but
    // not 2. The update order test also relies on this call when it expects its handler to have
    // run exactly once.
    p.Activar();
    EXPECT_EQ(db_.NivelTransaccion(), 0) << "no transaction is left open";
    EXPECT_LE(fin.count(), 1);
    return {p.ResultadoTransaccion, fin.count() == 1, p.TextoProceso()};
  }
  // For tests that need nothing from the processor but its result; each call starts from a fresh
  // one, so no state passes from one answer to the next.
  Resultado correr(const QString& tipo, const QString& cuerpo) {
    auto p = procesador();
    return correr(*p, tipo, cuerpo);
  }
  // Seeds one acknowledgement still owed to the server. The id is put into the statement as it is,
  // so it must not contain a quote.
  void respuestaDebida(const char* id, int reintentos = 0) {
    sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo, Reintentos) VALUES ('%1', 'CRITEM', %2)")
            .arg(QLatin1String(id))
            .arg(reintentos));
  }
};

TEST_P(DespachoRespuesta, LasRespuestasDelServidorBorranOReintentan) {
  respuestaDebida("{A}");
  respuestaDebida("{B}", 2);
  respuestaDebida("{C}");
  // Exito 1 deletes the row of {A}; Exito 0 keeps {B} and raises its retries from 2 to 3. The
  // entry with an empty id and the one for {NO}, which has no row, change nothing and do not fail
  // the answer. {C} is not mentioned and must stay at 0.
  const Resultado r = correr(
      QStringLiteral("1"),
      QStringLiteral("<respuestas><r><idRespuesta>{A}</idRespuesta><Exito>1</Exito></r>"
                     "<r><idRespuesta>{B}</idRespuesta><Exito>0</Exito></r><r><idRespuesta></idRespuesta><Exito>1</Exito>"
                     "</r><r><idRespuesta>{NO}</idRespuesta><Exito>1</Exito></r></respuestas>"));
  EXPECT_TRUE(r.procesada);
  EXPECT_TRUE(r.finalizada);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion WHERE idRespuesta = '{A}'"), 0);
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion WHERE idRespuesta = '{B}'"), 3);
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion WHERE idRespuesta = '{C}'"), 0);
  // Without the list the answer fails and the window stays as it is.
  const Resultado sin = correr(QStringLiteral("1"), QString());
  EXPECT_FALSE(sin.procesada);
  EXPECT_FALSE(sin.finalizada);
}

TEST_P(DespachoRespuesta, ElIngresoEntregadoSeMarcaSoloSiExisteUnaFila) {
  sql("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, Inv) VALUES ('DEF', 'DEF', 'DEF')");
  const qint64 id = numero("SELECT MAX(idIngreso) FROM IngresoMercancia");
  // The number must be well formed and must match a row. id + 100 passes the first test and fails
  // the second; 1 OR 1=1 would mark the row if the text were pasted into the statement, so it has
  // to be refused as a number.
  const struct {
    QString ingreso;
    bool procesada;
  } casos[] = {
      {QString::number(id), true}, {QString::number(id + 100), false}, {QStringLiteral("1 OR 1=1"), false},
      {QString(), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ingreso.toStdString());
    // Clears the mark the first case sets; without this the refused cases would find a marked row
    // and the count of 0 would fail.
    sql("UPDATE IngresoMercancia SET vwebCompleto = 0");
    const Resultado r = correr(QStringLiteral("7"), QStringLiteral("<Ingreso>%1</Ingreso>").arg(c.ingreso));
    EXPECT_EQ(r.procesada, c.procesada);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM IngresoMercancia WHERE vwebCompleto = 1"), c.procesada ? 1 : 0);
    EXPECT_TRUE(r.registro.endsWith(c.procesada ? QStringLiteral("Marcar Ingreso de Mercancía como Entregado ...OK")
                                                : QStringLiteral("Marcar Ingreso de Mercancía como Entregado ...ERROR")))
        << r.registro.toStdString();
  }
}

TEST_P(DespachoRespuesta, LasExistenciasEnviadasDelInventarioDelPuntoSeConfirman) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'uno')");
  const QString otro = QStringLiteral("OTRO");
  // The third row stands for another inventory. If the point's own inventory had this name, that
  // row would rightly be confirmed and the test would prove nothing.
  ASSERT_NE(inventario_, otro);
  const QString fila = QStringLiteral(
      "INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, EnviadoVWEB) VALUES ('%1', 'DEF', "
      "'I1', '%2', 'DEF', %3)");
  // The three rows differ in inventory or in mark: only a 2 in the point's inventory may become 1.
  // The 0 beside it was not sent and must not be confirmed, and the 2 of the other inventory is
  // not this point's to confirm.
  sql(fila.arg(inventario_, QStringLiteral("U2"), QStringLiteral("2")));
  sql(fila.arg(inventario_, QStringLiteral("U0"), QStringLiteral("0")));
  sql(fila.arg(otro, QStringLiteral("U2"), QStringLiteral("2")));
  auto p = procesador();
  // Starts as true so that the answer is seen to clear it; a fresh processor's own value could
  // hide that nothing was written.
  p->HayMas = true;
  const Resultado r = correr(*p, QStringLiteral("8"), QString());
  EXPECT_TRUE(r.procesada);
  EXPECT_FALSE(p->HayMas);
  EXPECT_EQ(valor(QStringLiteral("SELECT EnviadoVWEB FROM Cantidades WHERE Inv = '%1' AND idUnidad = 'U2'")
                      .arg(inventario_))
                .toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT EnviadoVWEB FROM Cantidades WHERE Inv = '%1' AND idUnidad = 'U0'")
                      .arg(inventario_))
                .toInt(),
            0);
  EXPECT_EQ(valor(QStringLiteral("SELECT EnviadoVWEB FROM Cantidades WHERE Inv = '%1'").arg(otro)).toInt(), 2);
  EXPECT_TRUE(r.registro.endsWith(QStringLiteral("TR:Reportar Cantidad ...OK")));
}

TEST_P(DespachoRespuesta, LaValidacionDeDatosPideOtroDia) {
  // A day past the end of its month rolls over: February 2015 has 28 days, so 20150230 becomes 2
  // March. Text that is not a number, an empty day or a missing one fails the answer when more is
  // asked for. With mas at 0 or absent the day is not needed and the answer succeeds.
  const struct {
    const char* tipo;
    const char* cuerpo;
    bool procesada;
    bool hayMas;
    QDate dia;
  } casos[] = {
      {"10", "<mas>1</mas><DiaPendiente>20150230</DiaPendiente>", true, true, QDate(2015, 3, 2)},
      {"11", "<mas>1</mas><DiaPendiente>20150131</DiaPendiente>", true, true, QDate(2015, 1, 31)},
      {"1000", "<mas>1</mas><DiaPendiente>2015AB31</DiaPendiente>", false, false, QDate()},
      {"10", "<mas>1</mas><DiaPendiente></DiaPendiente>", false, false, QDate()},
      {"10", "<mas>1</mas>", false, false, QDate()},
      {"10", "<mas>0</mas><DiaPendiente>20150131</DiaPendiente>", true, false, QDate()},
      {"11", "", true, false, QDate()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    auto p = procesador();
    // Set beforehand so that a refused day is seen to switch the request off; left at true, it
    // would have the caller go on with a day that was never read.
    p->HayMas = true;
    const Resultado r = correr(*p, QString::fromLatin1(c.tipo), QString::fromLatin1(c.cuerpo));
    EXPECT_EQ(r.procesada, c.procesada);
    EXPECT_EQ(p->HayMas, c.hayMas);
    // DiaHayMas has a meaning only while HayMas is true, so it is not compared in the other cases.
    if (c.hayMas) {
      EXPECT_EQ(p->DiaHayMas, c.dia);
    }
  }
}

TEST_P(DespachoRespuesta, ElLoteVerificadoEsSoloElDelPunto) {
  sql("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', 'DEF', 1)");
  const qint64 propio = numero("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida");
  sql("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', 'S2', 1)");
  // Ids grow with each insert, so the highest one belongs to the row just added. This lot has the
  // same company but branch S2, which is enough to make it foreign to the point.
  const qint64 ajeno = numero("SELECT MAX(idLoteTransporte) FROM LoteTransporteSubida");
  // Without Enviado at 1 the answer succeeds and marks nothing. The foreign lot fails although its
  // line is logged, so the line alone does not show that a mark was made. In the range case, lot 1
  // would be sent as 4294967297, which cut to 32 bits is 1 again.
  const struct {
    QString cuerpo;
    bool procesada;
    QString linea;
  } casos[] = {
      {QStringLiteral("<Enviado>0</Enviado><Lote>%1</Lote>").arg(propio), true, QString()},
      {QStringLiteral("<Lote>%1</Lote>").arg(propio), true, QString()},
      {QStringLiteral("<Enviado>1</Enviado><Lote>%1</Lote>").arg(ajeno), false,
       QStringLiteral("Lote %1 marcado por el servidor como enviado").arg(ajeno)},
      {QStringLiteral("<Enviado>1</Enviado><Lote>x%1</Lote>").arg(propio), false,
       QStringLiteral("Error en el numero del lote x%1").arg(propio)},
      // A number past the lots' range never wraps onto a lot.
      {QStringLiteral("<Enviado>1</Enviado><Lote>%1</Lote>").arg(propio + (qint64(1) << 32)), false,
       QStringLiteral("Error en el numero del lote %1").arg(propio + (qint64(1) << 32))},
      {QStringLiteral("<Enviado>1</Enviado><Lote>%1</Lote>").arg(propio), true,
       QStringLiteral("Lote %1 marcado por el servidor como enviado").arg(propio)},
      // Marked already: the answer holds, the mark stays as it was.
      {QStringLiteral("<Enviado>1</Enviado><Lote>%1</Lote>").arg(propio), true,
       QStringLiteral("Lote %1 marcado por el servidor como enviado").arg(propio)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuerpo.toStdString());
    const Resultado r = correr(QStringLiteral("1002"), c.cuerpo);
    EXPECT_EQ(r.procesada, c.procesada);
    // An empty linea means the case makes no claim about the log, not that the log must be empty.
    if (!c.linea.isEmpty()) {
      EXPECT_TRUE(r.registro.contains(c.linea)) << r.registro.toStdString();
    }
  }
  EXPECT_EQ(numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(propio)),
            1);
  // The end date has to be set together with Procesado, so it is checked apart from the flag.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = %1 AND "
                                  "FechaFinProceso IS NOT NULL")
                       .arg(propio)),
            1);
  EXPECT_EQ(numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(ajeno)),
            0);
}

TEST_P(DespachoRespuesta, ElInicioDeSesionGuardaElTokenYLasColumnasDelPunto) {
  // The starting values are the opposite of what the second login should leave: the organization
  // flag goes from 1 to 0 and the legacy flag from 0 to 1, so each write shows.
  sql("UPDATE CompaniasSede SET PtoNombre = 'antes', PtoPerteneceAOrganizacion = 1, PtoVelmoraEsLegacy = 0");
  {
    auto p = procesador();
    // A login without AtributosPto stores the token and leaves the point's columns alone.
    const Resultado r = correr(*p, QStringLiteral("98"), QStringLiteral("<Sesion>T0K</Sesion>"));
    EXPECT_TRUE(r.procesada);
    EXPECT_EQ(p->Sesion(), QStringLiteral("T0K"));
    EXPECT_EQ(valor("SELECT PtoNombre FROM CompaniasSede WHERE idCompaniaSede = 'DEF'").toString(),
              QStringLiteral("antes"));
  }
  auto p = procesador();
  const Resultado r = correr(
      *p, QStringLiteral("98"),
      QStringLiteral("<Sesion>T1</Sesion><AtributosPto><PtoNombre>Punto 'Uno'</PtoNombre>"
                     "<PtoPerteneceAOrganizacion>true</PtoPerteneceAOrganizacion><PtoVelmoraEsLegacy>1</PtoVelmoraEsLegacy>"
                     "<AplicaVelmoraWeb>1</AplicaVelmoraWeb><PtoInv>X</PtoInv><PtoInv>INV2</PtoInv>"
                     "<Inv>OTRO</Inv></AtributosPto>"));
  EXPECT_TRUE(r.procesada);
  EXPECT_EQ(p->Sesion(), QStringLiteral("T1"));
  EXPECT_EQ(valor("SELECT PtoNombre FROM CompaniasSede WHERE idCompaniaSede = 'DEF'").toString(),
            QStringLiteral("Punto 'Uno'"));
  EXPECT_EQ(numero("SELECT PtoPerteneceAOrganizacion FROM CompaniasSede WHERE idCompaniaSede = 'DEF'"), 0)
      << "only 1 counts as yes";
  EXPECT_EQ(numero("SELECT PtoVelmoraEsLegacy FROM CompaniasSede WHERE idCompaniaSede = 'DEF'"), 1);
  EXPECT_EQ(valor("SELECT PtoInv FROM CompaniasSede WHERE idCompaniaSede = 'DEF'").toString(), QStringLiteral("INV2"));
  EXPECT_EQ(valor("SELECT Inv FROM CompaniasSede WHERE idCompaniaSede = 'DEF'").toString(), inventario_)
      << "only the point's columns are written";
}

TEST_P(DespachoRespuesta, ElCorteDeInventarioDaLaContinuacion) {
  // On success the continuation is taken from the answer, and an empty body resets it to an empty
  // code and 0 left. When the initial load fails, the earlier ANTES and 7 must survive even though
  // the body carries I50, so the download can go on from where it stood.
  const struct {
    bool precarga;
    const char* cuerpo;
    bool procesada;
    const char* codigo;
    qint32 restantes;
    const char* linea;
  } casos[] = {
      {true, "<mascodigo>I50</mascodigo><maselementosrestantes>20</maselementosrestantes>", true, "I50", 20,
       "Artículo descargado."},
      {true, "", true, "", 0, "Operacion finalizada exitosamente."},
      {false, "<mascodigo>I50</mascodigo>", false, "ANTES", 7, "Operacion finalizada con errores!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    entorno_.precargaOK = c.precarga;
    // entorno_ is shared by the cases, so the counter has to restart for the check below. The
    // capabilities are read once in each case, the failed load included.
    entorno_.capacidadesLeidas = 0;
    auto p = procesador();
    p->HayMasCodigo = QStringLiteral("ANTES");
    p->ElementosRestantes = 7;
    const Resultado r = correr(*p, QStringLiteral("781"), QString::fromLatin1(c.cuerpo));
    EXPECT_EQ(r.procesada, c.procesada);
    EXPECT_EQ(p->HayMasCodigo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(p->ElementosRestantes, c.restantes);
    EXPECT_TRUE(r.registro.endsWith(QString::fromUtf8(c.linea))) << r.registro.toStdString();
    EXPECT_EQ(entorno_.capacidadesLeidas, 1);
  }
}

TEST_P(DespachoRespuesta, LasAccionesSinManejadorYLasAfirmativas) {
  // Types 97, 20000 and 0 succeed with no work to do. The others fail for want of a handler, yet
  // release the window, since nothing was started that could be left half done.
  const struct {
    const char* tipo;
    bool procesada;
    bool finalizada;
  } casos[] = {
      {"12", false, true}, {"97", true, true}, {"20000", true, true}, {"0", true, true}, {"4242", false, true},
      // A handler of another family not registered: nothing runs.
      {"20", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const Resultado r = correr(QString::fromLatin1(c.tipo), QString());
    EXPECT_EQ(r.procesada, c.procesada);
    EXPECT_EQ(r.finalizada, c.finalizada);
  }
  // An update order is never the exchange's success, even when its
  // handler succeeds.
  entorno_.version = {1, 0, 0};
  auto p = procesador();
  int descargas = 0;
  p->RegistrarManejador(SincronizacionXML::AccionActualizacionPrograma(), [&](SincronizacionXML&) {
    ++descargas;
    return true;
  });
  const Resultado r = correr(*p, QStringLiteral("99"), QString());
  EXPECT_EQ(descargas, 1);
  EXPECT_FALSE(r.procesada);
  EXPECT_TRUE(r.finalizada);
}

TEST_P(DespachoRespuesta, UnManejadorQueFallaNoDejaNada) {
  respuestaDebida("{A}");
  // Changes the seeded row from 0 to 9 inside the handler, so that a rollback can be told from a
  // handler that wrote nothing.
  const auto escribir = [](SincronizacionXML& s) {
    return s.DB().EjecutarSQLParam(QStringLiteral("UPDATE ecRespuestaTransaccion SET Reintentos = 9"), nullptr, {});
  };
  // Each handler writes first and then fails in its own way. The last one returns true, so its
  // failure can be seen only from the transaction level it leaves behind.
  const struct {
    const char* nombre;
    SincronizacionXML::Manejador manejador;
  } casos[] = {
      {"devuelve falso", [&](SincronizacionXML& s) { return escribir(s) && false; }},
      {"lanza", [&](SincronizacionXML& s) -> bool {
         escribir(s);
         throw std::runtime_error("nodo ausente");
       }},
      {"deja una transacción abierta", [&](SincronizacionXML& s) { return escribir(s) && s.DB().vBeginTrans(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto p = procesador();
    // The name is what type 20 resolves to. With no handler under it the same answer releases the
    // window; with one that fails the window stays as it is.
    p->RegistrarManejador(QStringLiteral("Recibir Cambios Recientes en Items"), c.manejador);
    const Resultado r = correr(*p, QStringLiteral("20"), QString());
    EXPECT_FALSE(r.procesada);
    EXPECT_FALSE(r.finalizada);
    EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion WHERE idRespuesta = '{A}'"), 0);
  }
}

TEST_P(DespachoRespuesta, LaPreparacionCorreAntesYFueraDeLaTransaccion) {
  respuestaDebida("{A}");
  for (const bool preparada : {true, false}) {
    SCOPED_TRACE(preparada);
    auto p = procesador();
    // Starts at -1 so that a preparation that never ran cannot pass for one that ran at level 0.
    int nivelAlPreparar = -1;
    bool manejado = false;
    p->RegistrarPreparacion(QStringLiteral("Recibir Cambios Recientes en Items"), [&](SincronizacionXML& s) {
      nivelAlPreparar = s.DB().NivelTransaccion();
      // Preparado carries values from the preparation to the handler of the same processor, which
      // is how work done outside the transaction reaches the part inside it.
      s.Preparado().insert(QStringLiteral("deposito"), QStringLiteral("D1"));
      return preparada;
    });
    p->RegistrarManejador(QStringLiteral("Recibir Cambios Recientes en Items"), [&](SincronizacionXML& s) {
      manejado = true;
      EXPECT_EQ(s.Preparado().value(QStringLiteral("deposito")).toString(), QStringLiteral("D1"));
      return s.DB().EjecutarSQLParam(QStringLiteral("UPDATE ecRespuestaTransaccion SET Reintentos = 7"), nullptr, {});
    });
    const Resultado r = correr(*p, QStringLiteral("20"), QString());
    EXPECT_EQ(nivelAlPreparar, 0) << "no transaction is open while preparing";
    EXPECT_EQ(manejado, preparada);
    EXPECT_EQ(r.procesada, preparada);
    // A refused preparation skips the handler but still releases the window, unlike a handler that
    // fails.
    EXPECT_TRUE(r.finalizada);
    EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion WHERE idRespuesta = '{A}'"), preparada ? 7 : 0);
    // Puts the 7 of the first round back to 0, the value the second round expects to find
    // untouched.
    sql("UPDATE ecRespuestaTransaccion SET Reintentos = 0");
  }
}

TEST_P(DespachoRespuesta, UnaSentenciaQueFallaFallaLaRespuesta) {
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'uno')");
  // The mark must be 2: these triggers fire per changed row, so without a row to confirm the
  // update would match nothing and the answer would not fail.
  sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, EnviadoVWEB) VALUES "
                     "('%1', 'DEF', 'I1', 'U', 'DEF', 2)")
          .arg(inventario_));
  respuestaDebida("{A}");
  respuestaDebida("{B}");
  fallarCambiosDe(QStringLiteral("Cantidades"), QStringLiteral("UPDATE"));
  // Only updates of this table fail. The deletion of {A} therefore goes through, and the retry of
  // {B} after it breaks the answer, which is what puts the rollback to the test.
  fallarCambiosDe(QStringLiteral("ecRespuestaTransaccion"), QStringLiteral("UPDATE"));
  const struct {
    const char* tipo;
    const char* cuerpo;
  } casos[] = {
      {"8", ""},
      {"1", "<respuestas><r><idRespuesta>{A}</idRespuesta><Exito>1</Exito></r><r><idRespuesta>{B}</idRespuesta>"
            "<Exito>0</Exito></r></respuestas>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const Resultado r = correr(QString::fromLatin1(c.tipo), QString::fromLatin1(c.cuerpo));
    EXPECT_FALSE(r.procesada);
  }
  EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion"), 2) << "the deletion before the failure is undone";
  EXPECT_EQ(numero("SELECT EnviadoVWEB FROM Cantidades"), 2);
}

TEST_P(DespachoRespuesta, LasRespuestasDeTransaccionDebidas) {
  auto p = procesador();
  ASSERT_TRUE(RespuestasTransaccion::RegistrarRespuestaTransaccion(*p, QStringLiteral("0"), 1, 555, QString()));
  ASSERT_TRUE(RespuestasTransaccion::RegistrarRespuestaTransaccion(*p, QStringLiteral("CRITEM"), 1, 0,
                                                                   QStringLiteral("I'1")));
  EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion WHERE Resultado = 1 AND Entregado = 0 AND "
                   "Reintentos = 0 AND Fecha IS NOT NULL"),
            2);
  // The quote in I'1 must come back as it went in, so the code has to be stored as a value and not
  // as part of the statement.
  EXPECT_EQ(valor("SELECT CodigoString FROM ecRespuestaTransaccion WHERE Tipo = 'CRITEM'").toString(),
            QStringLiteral("I'1"));
  // A GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(valor("SELECT idRespuesta FROM ecRespuestaTransaccion WHERE Tipo = '0'").toString().size(), 38);
  // Type 0 with code 555 was registered above as successful, so it is refused, and avisar decides
  // only whether the user is told. Code 556 has no row and may be downloaded. Type 1 is refused
  // without a line even with avisar set.
  const struct {
    qint32 tipo, codigo;
    bool avisar, puede;
    bool lineas;
  } casos[] = {
      {0, 555, true, false, true}, {0, 555, false, false, false}, {0, 556, true, true, false}, {1, 556, true, false, false},
  };
  for (const auto& c : casos) {
    // A new processor for each case keeps the text of one refusal out of the next comparison.
    auto q = procesador();
    EXPECT_EQ(RespuestasTransaccion::TransaccionNoDescargadaOK(*q, c.tipo, c.codigo, QString(), c.avisar), c.puede);
    EXPECT_EQ(q->TextoProceso(), c.lineas ? QStringLiteral("Esta transacción ya fue descargada con anterioridad.\nNo "
                                                           "puede volver a descargarse.")
                                          : QString());
  }
}

// fallarCambiosDe writes its trigger one way for SQLite and the MariaDB way for anything else, so
// an engine added to the tests has to be checked against it.
VELMORA_EN_CADA_MOTOR(DespachoRespuesta);

}  // namespace
