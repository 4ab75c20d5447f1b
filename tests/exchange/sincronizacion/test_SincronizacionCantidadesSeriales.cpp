// The repair of on-hand quantities against the serials, on both engines:
// each case one serialised item whose stock and serials disagree (or not),
// repaired and only reported; the marked-items run; the mode question; and
// a station killed in the middle of an item's fix.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "eventos/IRegistroEventos.h"
#include "eventos/RegistroEventos.h"
#include "PruebaReparacion.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/SincronizacionCantidadesSeriales.h"

namespace {

using S = SincronizacionCantidadesSeriales;

class Reparacion : public PruebaReparacion {
 protected:
  // The lines about differences, without the run's fixed ones.
  QStringList diferencias() const {
    // The opening line and the final count are left out by keeping only what begins with "Item ".
    QStringList r;
    for (const QString& l : progreso_.lineas)
      if (l.startsWith(QStringLiteral("Item "))) r << l;
    return r;
  }
  // Each entry becomes its type number, a space and its first text, as in "2 Sincronizar cantidad
  // con seriales: ...". An entry without texts gives an empty text instead of failing.
  QStringList registrados() const {
    QStringList r;
    for (const EntradaEvento& e : eventos_.entradas())
      r << QString::number(e.tipo) + QLatin1Char(' ') + e.textos.value(0);
    return r;
  }
  // With preguntar the mode comes from progreso_.opcion; without it the run corrects. soloMarcados
  // limits the run to items whose review mark is set.
  bool reparar(bool preguntar, bool soloMarcados) {
    return S(local_, progreso_, contexto()).SincronizarCantidadesSeriales(preguntar, soloMarcados);
  }
};

// One row of the table: what is in the database before, the difference lines expected, and the
// state after a correction. The last two fields are checked only when correcting.
struct Caso {
  const char* nombre;
  const char* item;
  // Stock rows "warehouse/lot=quantity" and serials "warehouse=count" (an
  // empty warehouse: serials lying in none).
  QStringList existencias;
  QStringList seriales;
  QStringList lineas;
  QStringList despues;
  // Written as "item/warehouse/lot=quantity", where the quantity is the new stock of that lot and
  // not the change: going from 2 to 0 is "=0", not "=-2".
  QStringList ajustes;
};

const QString kDef = QStringLiteral("DEF");

// The stock is rounded to a whole number before it is compared, halves to the even one: 2.4 and
// 2.5 become 2 and agree with 2 serials, so the fraction stays untouched. 3.5 becomes 4 and
// differs from 3 by -1; the fix then stores the serial count, 3, not the rounded 4 less something.
TEST_P(Reparacion, CadaDiferenciaSeInformaYSeCorrigeEnElLoteDEF) {
  // The warehouse's lots are compared as one sum. With L1=2 and 3 serials the missing 1 goes into
  // lot DEF, created if needed, and L1 stays at 2. A warehouse without serials is the exception:
  // each lot gets its own line and is set to 0. Serials in no warehouse give no line. Codes are
  // cut to 12 characters in the report only; the fix uses them whole.
  const Caso casos[] = {
      {"2.4 con 2 seriales", "A", {"PRINCIPAL/DEF=2.4"}, {"PRINCIPAL=2"}, {}, {"PRINCIPAL/DEF=2.4"}, {}},
      {"2.5 con 2 seriales: mitades al par", "A", {"PRINCIPAL/DEF=2.5"}, {"PRINCIPAL=2"}, {}, {"PRINCIPAL/DEF=2.5"}, {}},
      {"3.5 con 3 seriales",
       "A",
       {"PRINCIPAL/DEF=3.5"},
       {"PRINCIPAL=3"},
       {"Item A           - Dep: PRINCIPAL   - Cant: 4 Ser: 3 Dif: -1 Und: UND"},
       {"PRINCIPAL/DEF=3"},
       {"A/PRINCIPAL/DEF=3"}},
      {"sin fila y 3 seriales",
       "A",
       {},
       {"PRINCIPAL=3"},
       {"Item A           - Dep: PRINCIPAL   - Cant: (0) Ser: 3 Dif: 3 Und: UND"},
       {"PRINCIPAL/DEF=3"},
       {"A/PRINCIPAL/DEF=3"}},
      {"los lotes del depósito se suman", "A", {"PRINCIPAL/DEF=1", "PRINCIPAL/L1=2"}, {"PRINCIPAL=3"}, {},
       {"PRINCIPAL/DEF=1", "PRINCIPAL/L1=2"}, {}},
      {"la diferencia va al lote DEF",
       "A",
       {"PRINCIPAL/L1=2"},
       {"PRINCIPAL=3"},
       {"Item A           - Dep: PRINCIPAL   - Cant: 2 Ser: 3 Dif: 1 Und: UND Lote: DEF"},
       {"PRINCIPAL/DEF=1", "PRINCIPAL/L1=2"},
       {"A/PRINCIPAL/DEF=1"}},
      {"depósito sin seriales junto a seriales en ninguno",
       "A",
       {"PRINCIPAL/DEF=2", "TIENDA/DEF=2", "TIENDA/L1=1"},
       {"PRINCIPAL=2", "=1"},
       {"Item A           - Dep: TIENDA      - Cant: 2 Ser: (0) Dif: -2",
        "Item A           - Dep: TIENDA      - Cant: 1 Ser: (0) Dif: -1"},
       {"PRINCIPAL/DEF=2", "TIENDA/DEF=0", "TIENDA/L1=0"},
       {"A/TIENDA/DEF=0", "A/TIENDA/L1=0"}},
      {"códigos de más de 12 caracteres",
       "SERIALIZADO-LARGO",
       {"DEPOSITO-LAR/DEF=1"},
       {"DEPOSITO-LAR=2"},
       {"Item SERIALIZADO-- Dep: DEPOSITO-LAR- Cant: 1 Ser: 2 Dif: 1 Und: UND"},
       {"DEPOSITO-LAR/DEF=2"},
       {"SERIALIZADO-LARGO/DEPOSITO-LAR/DEF=2"}},
  };
  // The whole table runs twice, first reporting and then correcting, with the same difference
  // lines expected both times.
  for (const bool corregir : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + (corregir ? " (corrigiendo)" : " (solo informe)"));
      const QString id = QString::fromUtf8(c.item);
      // The cases share one database and nearly all use item A, so serials, stock or adjustments
      // left by one would be added to the next.
      sql(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A"));
      sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
      sql(QStringLiteral("DELETE FROM AjusteInventario"));
      sql(QStringLiteral("DELETE FROM Cantidades"));
      // The item outlives the deletes above, so it is created only the first time a case names it.
      if (cuantos(QStringLiteral("Items WHERE idItem = '%1'").arg(id)) == 0) serializado(id);
      // Set again for each case because a correcting run clears it, and the checks below need a
      // mark that can be seen to stay or go.
      sql(QStringLiteral("UPDATE Items SET RevisarSerial = 1"));
      QStringList antes;
      for (const QString& e : c.existencias) {
        // For "PRINCIPAL/L1=2" the warehouse is PRINCIPAL, the lot L1 and the quantity 2.
        const QString dep = e.section(QLatin1Char('/'), 0, 0);
        const QString capa = e.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
        existencia(QStringLiteral("DEF"), dep, id, QStringLiteral("UND"), e.section(QLatin1Char('='), 1), capa);
        antes << e;
      }
      // In "=1" the part before the sign is empty, which makes one serial lying in no warehouse.
      for (const QString& s : c.seriales) seriales(id, s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1).toInt());
      progreso_ = ProgresoReparacion();
      // The answer to the mode question: 1 corrects, 2 only reports.
      progreso_.opcion = corregir ? 1 : 2;
      eventos_.limpiar();

      ASSERT_TRUE(reparar(true, false));
      EXPECT_EQ(diferencias(), c.lineas);
      // The total counts lines, not items: the single item with two lots in TIENDA gives 2.
      EXPECT_EQ(progreso_.lineas.last(), (corregir ? QStringLiteral("Errores encontrados y corregidos: %1")
                                                   : QStringLiteral("Errores encontrados: %1"))
                                             .arg(c.lineas.size()));
      // The warehouses with serials go to the event log, the others not.
      QStringList esperados;
      // Built from the expected lines themselves. The filter looks at "Ser: (0)" only, so a line
      // with "Cant: (0)", where the stock row is missing but serials exist, is still expected in
      // the event log.
      for (const QString& l : c.lineas)
        if (!l.contains(QStringLiteral("Ser: (0)")))
          esperados << QStringLiteral("2 Sincronizar cantidad con seriales: ") +
                           (corregir ? QStringLiteral("(Corregido) ") : QStringLiteral("(No Corregido) ")) + l;
      EXPECT_EQ(registrados(), esperados);
      if (corregir) {
        EXPECT_EQ(stock(id), c.despues);
        EXPECT_EQ(ajustes(), c.ajustes);
        // Holds for the cases without a difference too: an item that was looked at and found right
        // also loses its mark when correcting.
        EXPECT_FALSE(revisar(id));
      } else {
        // Only the log: the stock, the adjustments and the review mark stay.
        QStringList ordenado = antes;
        // stock() lists its rows in order, so the input rows are sorted before the two are
        // compared.
        ordenado.sort();
        EXPECT_EQ(stock(id), ordenado);
        EXPECT_TRUE(ajustes().isEmpty());
        EXPECT_TRUE(revisar(id));
      }
    }
  }
}

// One serial counts against a stock of 1. Each of the four other groups adds 2 that must be left
// out, so letting in just one of them would give 3 against 1 and a line in the report.
TEST_P(Reparacion, SoloCuentanSerialesVigentesDeMovimientosValidos) {
  serializado(QStringLiteral("A"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("1"));
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 1);
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 2, 1, false);        // not valid
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 2, 1, true, true);   // annulled
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 2, 7);               // a stock check
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 2, 4);               // a transfer
  ASSERT_TRUE(reparar(false, false));
  EXPECT_TRUE(diferencias().isEmpty()) << diferencias().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(stock(QStringLiteral("A")), QStringList{QStringLiteral("PRINCIPAL/DEF=1")});
}

TEST_P(Reparacion, Codigo12SoloLosMarcadosYCodigo10Todos) {
  for (const char* id : {"A", "B"}) {
    // Only A gets the review mark; both have 2 serials and no stock row, so each needs a fix of
    // the same kind.
    serializado(QString::fromLatin1(id), QByteArray(id) == "A");
    seriales(QString::fromLatin1(id), QStringLiteral("PRINCIPAL"), 2);
  }
  CuerposSincronizacion::InstalarTodos();
  ArgumentosProceso args;
  // The context keeps working on progreso_ itself. Later runs reset it by assignment, which leaves
  // the object in place, so the same context can be used again.
  ContextoProceso c{local_, nullptr, progreso_, {}, true};
  ASSERT_TRUE((*CuerposSincronizacion::Buscar(CodigoProceso::SincronizarCantidad3))(c, args));
  // No question in either: both correct.
  EXPECT_TRUE(progreso_.preguntas.isEmpty());
  EXPECT_TRUE(progreso_.traza);
  EXPECT_EQ(stock(QStringLiteral("A")), QStringList{QStringLiteral("PRINCIPAL/DEF=2")});
  // B needs the same fix as A but is not marked, so the marked-items run leaves it without a row.
  EXPECT_TRUE(stock(QStringLiteral("B")).isEmpty());
  EXPECT_FALSE(revisar(QStringLiteral("A")));

  // Nothing marked now: the bar's limit is 1 and nothing is found.
  progreso_ = ProgresoReparacion();
  // The first run cleared A's mark, so this one has no item to go through.
  ASSERT_TRUE((*CuerposSincronizacion::Buscar(CodigoProceso::SincronizarCantidad3))(c, args));
  EXPECT_EQ(progreso_.limites, QList<qint32>{1});
  EXPECT_EQ(progreso_.lineas.last(), QStringLiteral("Errores encontrados y corregidos: 0"));

  progreso_ = ProgresoReparacion();
  ASSERT_TRUE((*CuerposSincronizacion::Buscar(CodigoProceso::SincronizarCantidad2))(c, args));
  EXPECT_TRUE(progreso_.preguntas.isEmpty());
  EXPECT_EQ(stock(QStringLiteral("B")), QStringList{QStringLiteral("PRINCIPAL/DEF=2")});
  // Without the marked-only limit the bar covers both items, although A is already right and only
  // B is changed.
  EXPECT_EQ(progreso_.limites, QList<qint32>{2});
}

TEST_P(Reparacion, LaPreguntaDelModoYSuRechazo) {
  serializado(QStringLiteral("A"));
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 2);
  // No option chosen, the same as closing the question. The run returns false without falling back
  // on either mode.
  progreso_.opcion = 0;
  EXPECT_FALSE(reparar(true, false));
  EXPECT_EQ(progreso_.preguntas,
            QStringList{QStringLiteral("Como desea realizar la operacion:Corregir errores y mostrar informe|Sólo mostrar "
                                       "informe sin cambiar la BD")});
  // The trace is still asked for; nothing was read or written.
  EXPECT_TRUE(progreso_.traza);
  EXPECT_TRUE(progreso_.lineas.isEmpty());
  EXPECT_TRUE(stock(QStringLiteral("A")).isEmpty());
}

TEST_P(Reparacion, UnaListaQueNoAbreTerminaEnFalsoConCero) {
  // The error is expected here, so it is kept from being shown.
  local_.ErroresSinMostrar(true);
  // The list of serialised items is read through this view, so without it the run fails at its
  // first step. The closing line is still written, with 0, and the result is false.
  sql(QStringLiteral("DROP VIEW VistaItemsUnidades"));
  EXPECT_FALSE(reparar(false, false));
  EXPECT_EQ(progreso_.lineas, (QStringList{QStringLiteral("Abriendo lista de Items serializados ...ERROR"),
                                           QStringLiteral("Errores encontrados y corregidos: 0")}));
}

// The stock update, the adjustment and the clearing of the mark must stand or fall together. Were
// the quantity kept without its adjustment, the next run would find stock and serials equal and
// the adjustment would be lost for good.
TEST_P(Reparacion, UnaEstacionMuertaAMitadDeLaCorreccionNoDejaMediaCorreccion) {
  serializado(QStringLiteral("A"), true);
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("A"), QStringLiteral("UND"),
             QStringLiteral("1"));
  seriales(QStringLiteral("A"), QStringLiteral("PRINCIPAL"), 3);
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    // The station has its own progress object; the fixture's progreso_ belongs to the run made
    // afterwards.
    ProgresoReparacion p;
    S s(db, p, contexto());
    // The quantity is written; its adjustment is not yet.
    s.AlCorregir = [&](const QString&) { detenerse(); };
    s.SincronizarCantidadesSeriales(false, false);
  }));
  // True only if the station reached the stop inside the fix. Without this check the unchanged
  // stock below could simply mean that the station had not begun.
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  // Still the 1 from before, not the 3 the station had written, because its change was not
  // committed when it died.
  EXPECT_EQ(stock(QStringLiteral("A")), QStringList{QStringLiteral("PRINCIPAL/DEF=1")});
  EXPECT_TRUE(ajustes().isEmpty());
  EXPECT_TRUE(revisar(QStringLiteral("A")));

  // The next run makes the whole fix.
  ASSERT_TRUE(reparar(false, false));
  // The mark and the difference both survived, and the dead station holds nothing that stops this
  // run from correcting 1 to 3.
  EXPECT_EQ(stock(QStringLiteral("A")), QStringList{QStringLiteral("PRINCIPAL/DEF=3")});
  EXPECT_EQ(ajustes(), QStringList{QStringLiteral("A/PRINCIPAL/DEF=3")});
  EXPECT_FALSE(revisar(QStringLiteral("A")));
}

TEST_P(Reparacion, UnaCorreccionQueFallaDejaElItemComoEstabaYSigueConElSiguiente) {
  for (const char* id : {"A", "B"}) {
    serializado(QString::fromLatin1(id), true);
    seriales(QString::fromLatin1(id), QStringLiteral("PRINCIPAL"), 2);
  }
  local_.ErroresSinMostrar(true);
  // The first item's adjustment cannot be written: its header finds no
  // upload lot.
  int n = 0;
  // A copy, so that only this run gets the failing lot and contexto() stays as it is.
  ContextoAjusteSistema sinLote = contexto();
  // The first request for an upload lot gets -1, which makes the adjustment fail, and later ones
  // get 0. Items are taken in order, so the failure falls on A and B goes through.
  sinLote.LoteAbierto = [&n](clsDB&, const QString&, const QString&) { return ++n == 1 ? -1 : 0; };
  // One item that cannot be corrected does not make the whole run false; the failure is told by
  // its line and its event entry.
  ASSERT_TRUE(S(local_, progreso_, sinLote).SincronizarCantidadesSeriales(false, false));
  const QString linea = QStringLiteral("Item A           - Dep: PRINCIPAL   - Cant: (0) Ser: 2 Dif: 2 Und: UND");
  EXPECT_EQ(diferencias().value(0), linea + QStringLiteral(" ...ERROR"));
  // The run was correcting, yet the entry says "(No Corregido)": the text follows what happened to
  // the item, not the mode. The " ...ERROR" ending belongs to the trace line and is not in the
  // entry.
  EXPECT_EQ(registrados().value(0), QStringLiteral("2 Sincronizar cantidad con seriales: (No Corregido) ") + linea);
  // Its row inserted before the adjustment failed went with it.
  EXPECT_TRUE(stock(QStringLiteral("A")).isEmpty());
  EXPECT_TRUE(revisar(QStringLiteral("A")));
  EXPECT_EQ(stock(QStringLiteral("B")), QStringList{QStringLiteral("PRINCIPAL/DEF=2")});
  EXPECT_EQ(ajustes(), QStringList{QStringLiteral("B/PRINCIPAL/DEF=2")});
  EXPECT_FALSE(revisar(QStringLiteral("B")));
}

// The event log of stations that write to it at once.
class RegistroCompartido : public IRegistroEventos {
 public:
  // Both station threads call this, and a QStringList must not be appended to from two threads at
  // once. The test reads textos without the lock, but only after joining them.
  bool registrar(const EntradaEvento& e) override {
    const std::lock_guard<std::mutex> g(m_);
    textos << e.textos.value(0);
    return true;
  }
  std::mutex m_;
  QStringList textos;
};

// Both stations go through the same six items at the same time. The one that comes second to an
// item must find it already right, and not repeat the fix from quantities it read earlier.
TEST_P(Reparacion, DosEstacionesALaVezCorrigenCadaItemUnaVez) {
  for (int i = 0; i < 6; ++i) {
    const QString id = QStringLiteral("I%1").arg(i);
    serializado(id);
    // Half of them short of a row, half with one that says too much.
    if (i % 2)
      existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), id, QStringLiteral("UND"), QStringLiteral("5"));
    // Even items have no row and need an insert, odd ones go from 5 down to 3. Two stations can
    // collide in different ways on an insert and on an update, so both are tried.
    seriales(id, QStringLiteral("PRINCIPAL"), 3);
  }
  RegistroCompartido registro;
  // Put in place before the threads start, so that both stations write to the list that has a
  // lock.
  RegistroEventos::establecer(&registro);
  bool ok[2] = {false, false};
  std::thread estaciones[2];
  for (int e = 0; e < 2; ++e)
    estaciones[e] = std::thread([&, e] {
      // Qt allows a database connection to be used only on the thread that made it, so each
      // station opens its own here instead of borrowing the fixture's.
      EnConexionPropia(
          [&](QSqlDatabase& c) {
            QString nombre, error;
            return estacion_.Conectar(c, nombre, error);
          },
          [&](clsDB& db) {
            db.ErroresSinMostrar(true);
            ProgresoReparacion p;
            // Each thread writes its own element and the test reads them after the join, so ok
            // needs no lock.
            ok[e] = S(db, p, contexto()).SincronizarCantidadesSeriales(false, false);
          });
    });
  for (auto& t : estaciones) t.join();
  // Done after the join and before the local registro goes out of scope, so the event log does not
  // keep a pointer to a destroyed object.
  RegistroEventos::establecer(&eventos_);
  // Both must succeed, including a station that found its items already corrected by the other.
  EXPECT_TRUE(ok[0] && ok[1]);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(stock(QStringLiteral("I%1").arg(i)), QStringList{QStringLiteral("PRINCIPAL/DEF=3")});
  // Each item's fix once: one adjustment and one "(Corregido)" entry.
  EXPECT_EQ(ajustes().size(), 6);
  // The total alone could hide one item adjusted twice and another not at all; six in total and
  // six distinct rule that out.
  EXPECT_EQ(ajustesDistintos(), 6);
  // Entries with "(No Corregido)" do not contain this text, since the bracket comes right before
  // the word, so only fixes that were made are counted.
  EXPECT_EQ(registro.textos.filter(QStringLiteral("(Corregido)")).size(), 6);
}

VELMORA_EN_CADA_MOTOR(Reparacion);

}  // namespace
