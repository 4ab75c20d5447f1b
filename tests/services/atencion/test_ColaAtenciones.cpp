// The reception's queue on each engine: what a registration writes and
// what the columns' defaults give it, the three lists with their captions,
// the four moves with their placing, time and clean-up carried by one
// guarded statement, two stations moving one attention (one wins, the
// loser changes nothing), the removal from the waiting room and its
// refusals, and today's appointments, each becoming one attention at most.
#include <QDateTime>

#include <algorithm>

#include "PruebaAtencion.h"
#include "clsDB.h"

namespace {

using Movimiento = ColaAtenciones::Movimiento;
using Retiro = ColaAtenciones::Retiro;

// Both queues belong to the same company and site and differ only in the connection: cola() works
// on db_ and colaOtra() on otra_. A test plays two stations by calling one after the other,
// without threads, because what decides a move is the position each caller believes the row to be
// in.
class Cola : public PruebaAtencion {
 protected:
  ColaAtenciones cola() { return ColaAtenciones(db_, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL")); }
  ColaAtenciones colaOtra() { return ColaAtenciones(otra_, QStringLiteral("DEF"), QStringLiteral("PRINCIPAL")); }
  // Select list for fila(), which returns its eight values joined by bars. "1|SALA|U1|DR1|1|0|0|1"
  // is a row in position 1, placed in SALA, U1 and DR1, with the attended time set, the time to be
  // settled null, not settled and active. The times are reduced to 0 or 1 because a clock value
  // could not be compared with a fixed text.
  static const char* const kEstado;
};
// Position, placing, whether each time is set, settled and active.
const char* const Cola::kEstado =
    "Posicion, Ambiente, Mesa, Personal, CASE WHEN FechaHoraAtendido IS NULL THEN 0 ELSE 1 END, CASE WHEN "
    "FechaHoraPorFacturar IS NULL THEN 0 ELSE 1 END, Finiquitado + 0, Activo + 0";

TEST_P(Cola, UnaAtencionNuevaEsperaAbiertaConLaHoraDelServidor) {
  ColaAtenciones c = cola();
  // Taken from the server and before the insert, so the waiting time is compared with the clock
  // that wrote it and a difference with this machine's clock does not matter.
  const QDateTime antes = c.AhoraServidor();
  ASSERT_TRUE(antes.isValid());
  NuevaAtencion n;
  n.idCliente = QStringLiteral("CLI1");
  n.idPaciente = QStringLiteral("PAC2");
  n.idActividad = QStringLiteral("PRE");
  n.idMovimientoCuenta = 33;
  n.PrepagarNivel = 1;
  qint32 id = 0;
  ASSERT_TRUE(c.AgregarAtencion(n, id));
  ASSERT_GT(id, 0);
  // idCita, idVenta and idServicio were not set in n and must reach the table as NULL, not as 0.
  // The account movement 33 does arrive, and with it the list shows the attention as paid.
  EXPECT_EQ(fila(id, "idCompania, idSedeCompania, idCliente, idPaciente, idActividad, idCita, idVenta, "
                     "idMovimientoCuenta, idServicio, PrepagarNivel, Posicion, Activo + 0, Finiquitado + 0, "
                     "CumplioCitaOriginal + 0"),
            QStringLiteral("DEF|PRINCIPAL|CLI1|PAC2|PRE|NULL|NULL|33|NULL|1|0|1|0|0"));
  ColaAtenciones::Listas l;
  ASSERT_TRUE(c.LlenarListas(l));
  ASSERT_EQ(l[0].size(), 1);
  // The waiting time is the server's clock at the insert.
  const QDateTime espera = l[0][0].Hora;
  ASSERT_TRUE(espera.isValid());
  // The sign of the difference is dropped, so a stored time slightly before antes, as when a
  // column loses the fraction of a second, passes too.
  EXPECT_LE(qAbs(antes.secsTo(espera)), 5);
  EXPECT_TRUE(l[0][0].Pagada);
  EXPECT_EQ(l[0][0].Actividad, QStringLiteral("Prepagada"));
}

TEST_P(Cola, LasListasPorPosicionConSusColumnasYRotulos) {
  // The arguments of enEspera are pieces added to its column and value lists, hence the comma that
  // starts each one.
  const qint32 espera = enEspera(", idCita", ", 77");
  // Positions 3 and -1 have no list of their own; such rows must appear in the waiting list
  // instead of vanishing from the reception.
  const qint32 rara = enEspera(", Posicion", ", 3");
  const qint32 negativa = enEspera(", Posicion", ", -1");
  const qint32 area = atencion("idCompania, Posicion, FechaHoraAtendido, Mesa, Personal, idActividad",
                               "'DEF', 1, '2026-12-31 14:30:00', 'U3', 'DR1', 'CONS'");
  // Each list shows its own time. This row's 00:15 is FechaHoraPorFacturar and comes out as 12:15
  // am, while the area's row shows its FechaHoraAtendido, 14:30, as 02:30 pm.
  const qint32 facturar = atencion("idCompania, Posicion, FechaHoraPorFacturar, idMovimientoCuenta",
                                   "'DEF', 2, '2026-12-31 00:15:00', 9");
  // Not listed: settled, inactive, another company.
  atencion("idCompania, Finiquitado", "'DEF', 1");
  atencion("idCompania, Activo", "'DEF', 0");
  atencion("idCompania", "'OTRA'");

  ColaAtenciones::Listas l;
  ASSERT_TRUE(cola().LlenarListas(l));
  // Keeps the order of the list, so the comparisons check how the rows are sorted as well as which
  // ones are there.
  auto ids = [&](int i) {
    QList<qint32> r;
    for (const FilaAtencion& f : l[static_cast<size_t>(i)]) r << f.idAtencion;
    return r;
  };
  EXPECT_EQ(ids(0), (QList<qint32>{espera, rara, negativa}));
  EXPECT_EQ(ids(1), QList<qint32>{area});
  EXPECT_EQ(ids(2), QList<qint32>{facturar});
  // The stored position is kept for the guard of a move.
  EXPECT_EQ(l[0][1].Posicion, 3);
  // Lista is where the row is shown and Posicion where it is stored, here 0 and 3. A move of this
  // row has to pass the 3, since the guard compares the stored value.
  EXPECT_EQ(l[0][1].Lista, 0);

  const FilaAtencion& e = l[0][0];
  // The code 77 is enough to count as an appointment; this test writes no row for it in tlvCitas.
  EXPECT_TRUE(e.Citado);
  EXPECT_EQ(e.Historia, QStringLiteral("701"));  // the active one only
  EXPECT_EQ(ColaAtenciones::TextoHora(e.Hora), QStringLiteral("09:05 am"));
  EXPECT_FALSE(e.Pagada);
  const FilaAtencion& a = l[1][0];
  EXPECT_FALSE(a.Citado);
  EXPECT_EQ(a.Mesa, QStringLiteral("U3"));
  EXPECT_EQ(a.Personal, QStringLiteral("DR1"));
  EXPECT_EQ(a.Actividad, QStringLiteral("Consulta"));
  EXPECT_EQ(ColaAtenciones::TextoHora(a.Hora), QStringLiteral("02:30 pm"));
  EXPECT_TRUE(l[2][0].Pagada);
  EXPECT_EQ(ColaAtenciones::TextoHora(l[2][0].Hora), QStringLiteral("12:15 am"));

  EXPECT_EQ(ColaAtenciones::Rotulo(0, l[0].size()), QStringLiteral("En Sala de Espera (3):"));
  EXPECT_EQ(ColaAtenciones::Rotulo(1, l[1].size()), QStringLiteral("En Área de Atención (1):"));
  EXPECT_EQ(ColaAtenciones::Rotulo(2, l[2].size()), QStringLiteral("Por Finiquitar (1):"));
}

TEST_P(Cola, SinLaTablaDeHistoriasLasListasSalenSinHistoria) {
  const qint32 id = enEspera();
  // Dropped after the attention is written, so only the reading has to cope. A history that cannot
  // be looked up costs the row that one column; it must not make LlenarListas fail and leave the
  // reception without lists.
  sql("DROP TABLE ServiciosHistorias");
  ColaAtenciones::Listas l;
  ASSERT_TRUE(cola().LlenarListas(l));
  ASSERT_EQ(l[0].size(), 1);
  EXPECT_EQ(l[0][0].idAtencion, id);
  EXPECT_EQ(l[0][0].Historia, QString());
}

// Each case writes a row of its own, asks for one move and compares the whole state afterwards, so
// a column changed by mistake is noticed as well as one left behind. Perdida and Error must leave
// the row exactly as it was written.
TEST_P(Cola, CadaMovimientoLlevaSuUbicacionSuHoraYSuLimpieza) {
  struct Caso {
    const char* columnas;
    const char* valores;
    // The position the station saw and the one it asks for. A stale list is played by giving a de
    // that differs from the stored position: stored 1 with de 0 ends in Perdida.
    qint32 de, a;
    Movimiento esperado;
    const char* despues;  // kEstado
  };
  // The placing in u is taken by the move into 1 from 0 or from the odd 3. From 1 to 2 the row
  // keeps its own U9 and DR2 and gains the time to be settled; from 2 to 1 it keeps DR2 and gains
  // the attended time; from 1 to 0 the placing becomes NULL.
  const Caso casos[] = {
      {"Posicion", "0", 0, 1, Movimiento::Movida, "1|SALA|U1|DR1|1|0|0|1"},
      // A waiting row with an odd position moves from the position seen.
      {"Posicion", "3", 3, 1, Movimiento::Movida, "1|SALA|U1|DR1|1|0|0|1"},
      {"Posicion, Ambiente, Mesa, Personal", "1, 'SALA', 'U9', 'DR2'", 1, 0, Movimiento::Movida,
       "0|NULL|NULL|NULL|0|0|0|1"},
      {"Posicion, Ambiente, Mesa, Personal", "1, 'SALA', 'U9', 'DR2'", 1, 2, Movimiento::Movida,
       "2|SALA|U9|DR2|0|1|0|1"},
      {"Posicion, Personal", "2, 'DR2'", 2, 1, Movimiento::Movida, "1|NULL|NULL|DR2|1|0|0|1"},
      // The row is no longer where the station saw it.
      {"Posicion", "1", 0, 1, Movimiento::Perdida, "1|NULL|NULL|NULL|0|0|0|1"},
      {"Posicion, Finiquitado", "2, 1", 2, 1, Movimiento::Perdida, "2|NULL|NULL|NULL|0|0|1|1"},
      {"Posicion, Activo", "1, 0", 1, 0, Movimiento::Perdida, "1|NULL|NULL|NULL|0|0|0|0"},
      // Not one of the four moves.
      {"Posicion", "0", 0, 2, Movimiento::Error, "0|NULL|NULL|NULL|0|0|0|1"},
      {"Posicion", "2", 2, 0, Movimiento::Error, "2|NULL|NULL|NULL|0|0|0|1"},
  };
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('SALA', 'SALA')");
  const UbicacionAtencion u{QStringLiteral("SALA"), QStringLiteral("U1"), QStringLiteral("DR1")};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.valores) + " " + std::to_string(k.de) + "->" + std::to_string(k.a));
    const qint32 id = atencion(QStringLiteral("idCompania, ") + QLatin1String(k.columnas),
                               QStringLiteral("'DEF', ") + QLatin1String(k.valores));
    // u is passed on each move, even where it must be ignored: if the move from 1 to 2 used it,
    // the row would end with U1 and DR1 in place of U9 and DR2.
    EXPECT_EQ(cola().MoverAtencion(id, k.de, k.a, u), k.esperado);
    EXPECT_EQ(fila(id, kEstado), QString::fromLatin1(k.despues));
  }
}

TEST_P(Cola, DosEstacionesMuevenLaMismaAtencionYSoloUnaGana) {
  sql("INSERT INTO Ambientes (idAmbiente, Descripcion) VALUES ('SALA', 'SALA')");
  // Both saw it waiting and chose different specialists.
  const qint32 id = enEspera();
  ColaAtenciones a = cola(), b = colaOtra();
  EXPECT_EQ(a.MoverAtencion(id, 0, 1, {QStringLiteral("SALA"), QStringLiteral("U1"), QStringLiteral("DR1")}),
            Movimiento::Movida);
  // b still gives 0 as the position seen, but the row is already in 1, so the guard does not match
  // and neither U2 nor DR2 may reach the row.
  EXPECT_EQ(b.MoverAtencion(id, 0, 1, {QStringLiteral("SALA"), QStringLiteral("U2"), QStringLiteral("DR2")}),
            Movimiento::Perdida);
  EXPECT_EQ(fila(id, kEstado), QStringLiteral("1|SALA|U1|DR1|1|0|0|1"));

  // Both saw it in the area: one sends it on to be settled, the other back
  // to the waiting room; the loser's clean-up never runs.
  EXPECT_EQ(a.MoverAtencion(id, 1, 2), Movimiento::Movida);
  EXPECT_EQ(b.MoverAtencion(id, 1, 0), Movimiento::Perdida);
  EXPECT_EQ(fila(id, kEstado), QStringLiteral("2|SALA|U1|DR1|1|1|0|1"));
}

TEST_P(Cola, SoloSeRetiraUnaAtencionEnEsperaSinVentaNiPago) {
  struct Caso {
    const char* columnas;
    const char* valores;
    qint32 vista;  // the position the station saw
    Retiro esperado;
  };
  // Being in the waiting room is not enough: an account movement, a service or the settled mark
  // keeps the row. The odd position 3 counts as waiting, as it does in the lists, while 1 and 2
  // are refused even when the station saw them correctly.
  const Caso casos[] = {
      {"Posicion", "0", 0, Retiro::Retirada},
      {"Posicion", "3", 3, Retiro::Retirada},
      {"Posicion, idMovimientoCuenta", "0, 12", 0, Retiro::NoRetirable},
      {"Posicion, idServicio", "0, 8", 0, Retiro::NoRetirable},
      {"Posicion, Finiquitado", "0, 1", 0, Retiro::NoRetirable},
      // Moved on by another station after this one listed it.
      {"Posicion", "1", 0, Retiro::NoRetirable},
      // Not a waiting position at all.
      {"Posicion", "1", 1, Retiro::NoRetirable},
      {"Posicion", "2", 2, Retiro::NoRetirable},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.columnas) + " = " + k.valores);
    const qint32 id = atencion(QStringLiteral("idCompania, ") + QLatin1String(k.columnas),
                               QStringLiteral("'DEF', ") + QLatin1String(k.valores));
    EXPECT_EQ(cola().RetirarDeLista(id, k.vista), k.esperado);
    // The answer is checked against the table: a withdrawn row is really deleted, count 0, not
    // just marked inactive, and a refused one is still there, count 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AtencionClientePaciente WHERE idAtencion = %1").arg(id)).toInt(),
              k.esperado == Retiro::Retirada ? 0 : 1);
  }
  // One that is already gone.
  EXPECT_EQ(cola().RetirarDeLista(99999, 0), Retiro::NoRetirable);
}

TEST_P(Cola, LasCitasDeHoySinAtencionYUnaAtencionPorCita) {
  ColaAtenciones c = cola();
  const QDate hoy = c.AhoraServidor().date();
  const QString d = hoy.toString(Qt::ISODate), ayer = hoy.addDays(-1).toString(Qt::ISODate),
                manana = hoy.addDays(1).toString(Qt::ISODate);
  // Returns the new code through MAX(idCita), which holds because nothing else adds appointments
  // meanwhile. The four texts go into a single arg call, so a percent sign inside one of them is
  // not taken for a place marker.
  auto cita = [&](const QString& compania, const QString& cliente, const QString& inicio, const char* nombre = "") {
    sql(QStringLiteral("INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, NombrePrimeraVez, idActividad, "
                       "FechaInicio) VALUES ('%1', '%2', 'PAC1', '%3', 'CONS', '%4')")
            .arg(compania, cliente, QString::fromUtf8(nombre), inicio));
    return valor(QStringLiteral("SELECT MAX(idCita) FROM tlvCitas")).toInt();
  };
  const qint32 manana0 = cita(QStringLiteral("DEF"), QStringLiteral("CLI1"), d + QStringLiteral(" 00:00:00"));
  const qint32 tarde = cita(QStringLiteral("DEF"), QStringLiteral("CLI2"), d + QStringLiteral(" 23:59:00"));
  const qint32 primera = cita(QStringLiteral("DEF"), QString(), d + QStringLiteral(" 10:00:00"), "LUIS NUEVO");
  const qint32 atendida = cita(QStringLiteral("DEF"), QStringLiteral("CLI1"), d + QStringLiteral(" 11:00:00"));
  const qint32 finiquitada = cita(QStringLiteral("DEF"), QStringLiteral("CLI1"), d + QStringLiteral(" 12:00:00"));
  // The edges of the day: yesterday's 23:59:59 and tomorrow's 00:00:00 stay out, while today's
  // 00:00:00 and 23:59:00 are in. A range that included its upper end would let tomorrow's
  // midnight through.
  cita(QStringLiteral("DEF"), QStringLiteral("CLI1"), ayer + QStringLiteral(" 23:59:59"));
  cita(QStringLiteral("DEF"), QStringLiteral("CLI1"), manana + QStringLiteral(" 00:00:00"));
  cita(QStringLiteral("OTRA"), QStringLiteral("CLI1"), d + QStringLiteral(" 10:00:00"));
  atencion("idCompania, idCita", QStringLiteral("'DEF', %1").arg(atendida));
  // A settled and inactive attention still uses up its appointment. If only open attentions
  // counted, this one would be offered a second time.
  atencion("idCompania, idCita, Finiquitado, Activo", QStringLiteral("'DEF', %1, 1, 0").arg(finiquitada));

  QVector<qint32> citas;
  ASSERT_TRUE(c.CitasHoy(hoy, citas));
  // The order of CitasHoy is not part of what is checked. The codes rise as the appointments are
  // inserted, so the sorted result is manana0, tarde, primera.
  std::sort(citas.begin(), citas.end());
  EXPECT_EQ(citas, (QVector<qint32>{manana0, tarde, primera}));
  // The search window's query lists the same ones, the first-time visitor by name.
  const QStringList ventana = filas(c.SQLCitasHoy(hoy) + QStringLiteral(" ORDER BY CI.idCita"));
  ASSERT_EQ(ventana.size(), 3) << ventana.join(u'\n').toStdString();
  EXPECT_TRUE(ventana[0].startsWith(QStringLiteral("%1|%1|NOMBRE CLI1|PAC1|").arg(manana0)))
      << ventana[0].toStdString();
  EXPECT_TRUE(ventana[2].startsWith(QStringLiteral("%1|%1|LUIS NUEVO|(Primera vez)|").arg(primera)))
      << ventana[2].toStdString();

  // The first-time appointment gets its customer once.
  EXPECT_TRUE(c.CompletarCita(primera, QStringLiteral("CLI2"), QStringLiteral("PAC1")));
  // Refused because the appointment already has its customer. Reading it back shows that CLI1 and
  // PAC2 did not overwrite CLI2 and PAC1, and that the activity was left alone.
  EXPECT_FALSE(colaOtra().CompletarCita(primera, QStringLiteral("CLI1"), QStringLiteral("PAC2")));
  DatosCita leida;
  ASSERT_TRUE(c.LeerCita(primera, leida));
  EXPECT_EQ(leida.idCliente + u'/' + leida.idPaciente + u'/' + leida.idActividad, QStringLiteral("CLI2/PAC1/CONS"));

  // Two stations register the same appointment: the second is told so.
  NuevaAtencion n;
  n.idCliente = QStringLiteral("CLI1");
  n.idPaciente = QStringLiteral("PAC1");
  n.idActividad = QStringLiteral("CONS");
  n.idCita = manana0;
  qint32 id1 = 0, id2 = 0;
  // Both flags start with the opposite of what is expected, so the checks fail if AgregarAtencion
  // does not write them.
  bool ya1 = true, ya2 = false;
  EXPECT_TRUE(c.AgregarAtencion(n, id1, &ya1));
  EXPECT_FALSE(ya1);
  EXPECT_FALSE(colaOtra().AgregarAtencion(n, id2, &ya2));
  EXPECT_TRUE(ya2);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AtencionClientePaciente WHERE idCita = %1").arg(manana0)).toInt(),
            1);
  // Even a direct second insert is refused by the table.
  QSqlQuery q(db());
  // The patient is another one, PAC2, so it is the repeated idCita alone that the table refuses.
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente, idCita) VALUES "
                                     "('CLI1', 'PAC2', %1)")
                          .arg(manana0)));
}

TEST_P(Cola, LasActividadesSeCuentanYDanSuNivelDePrepago) {
  ColaAtenciones c = cola();
  EXPECT_EQ(c.NivelPrepagoActividad(QStringLiteral("PRE")), 1);
  EXPECT_EQ(c.NivelPrepagoActividad(QStringLiteral("CONS")), 0);
  // The quote inside the code must not break the statement, and an unknown activity answers 0, the
  // same as one without prepayment.
  EXPECT_EQ(c.NivelPrepagoActividad(QStringLiteral("NO'EXISTE")), 0);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(c.ContarActividad(QStringLiteral("CONS")));
  EXPECT_EQ(filas(ColaAtenciones::SQLActividades()),
            (QStringList{QStringLiteral("CONS|Consulta"), QStringLiteral("PRE|Prepagada")}));
}

// The hours that a plain remainder by 12 gets wrong are here: 0 and 12 are both written as 12, the
// first am and the second pm. It needs no database, so it is a plain TEST outside the fixture.
TEST(HoraAtencion, DoceHorasConAmPm) {
  const std::pair<const char*, const char*> casos[] = {
      {"2026-12-31T00:00:00", "12:00 am"}, {"2026-12-31T00:59:00", "12:59 am"}, {"2026-12-31T09:05:00", "09:05 am"},
      {"2026-12-31T12:00:00", "12:00 pm"}, {"2026-12-31T13:07:00", "01:07 pm"}, {"2026-12-31T23:59:00", "11:59 pm"}};
  for (const auto& [hora, texto] : casos)
    EXPECT_EQ(ColaAtenciones::TextoHora(QDateTime::fromString(QLatin1String(hora), Qt::ISODate)),
              QString::fromLatin1(texto));
  // An attention without a time gives an empty text, so its cell in the list stays blank.
  EXPECT_EQ(ColaAtenciones::TextoHora(QDateTime()), QString());
}

VELMORA_EN_CADA_MOTOR(Cola);

}  // namespace
