// Every correction of a stored sale from the office follows one rule: its
// right first; one transaction with the stamp, the change and the event;
// the caller's copy only after the commit; a stale stamp is a conflict and
// writes nothing.
#include <barrier>
#include <functional>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCorreccionesOficina.h"
#include "backoffice/CorreccionesVentaOficina.h"

namespace {

using Resultado = CorreccionVentaGuardada::Resultado;
using Numeros = CorreccionesVentaOficina::Numeros;

// Holds the table of corrections and the readers that the tests share. Each correction is
// described by data, so one loop can put all of them through the same scenarios.
class Correcciones : public PruebaCorreccionesOficina {
 protected:
  CorreccionesVentaOficina correcciones(clsDB& db, const QString& usuario = QStringLiteral("DEF")) {
    auto s = seguridad_;
    return CorreccionesVentaOficina(
        db, [s](qint32 p, QString& por) { return s->VerificarPermiso(p, {}, {}, true, true, &por); }, usuario);
  }
  using Correr = std::function<Resultado(CorreccionesVentaOficina&, qint32 id, qint64 sello, qint64& nuevo,
                                         const std::function<void()>& alConfirmar)>;
  // One correction with all that is needed to run it, read its result and break it. antes and
  // despues are texts as leer gives them, so a NULL column compares as an empty text.
  struct Correccion {
    const char* nombre;
    qint32 permiso;  // 0: only the user DEF may
    const char* evento;
    // Adapts each method to one signature: id and stamp go in, the new stamp comes out through
    // nuevo, and alConfirmar is handed on as the callback.
    Correr correr;
    std::function<QString(qint32 id)> leer;
    QString antes, despues;
    // Makes the statement after the stamp fail, and undoes that.
    std::function<void()> fallar, reparar;
  };
  // valor answers an invalid value when no row matches, and that becomes "(none)". This lets a
  // removed document be compared as a plain text: "10" before the removal, "(none)" after it.
  QString numeroDocumento(qint32 id, int tipo) {
    const QVariant v =
        valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = %2").arg(id).arg(tipo));
    return v.isNull() ? QStringLiteral("(none)") : v.toString();
  }
  // The entries capture this, so the vector must not outlive the test that asked for it.
  std::vector<Correccion> todas() {
    // Renaming a table makes statements that name it fail on both engines without touching its
    // rows. Each use needs the reverse pair as its repair. The names are captured as pointers, so
    // they must be literals.
    const auto renombrar = [this](const char* de, const char* a) {
      return [this, de, a] {
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(de), QLatin1String(a)));
      };
    };
    // Builds a reader for one column of Ventas. A NULL is read as an empty text, which is why
    // notes and category start from "".
    const auto col = [this](const char* c) { return [this, c](qint32 id) { return columna(id, c).toString(); }; };
    return {
        {"customer branch", 290, "CSDV",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           return k.CambiarSede(id, s, QStringLiteral("DEF"), QStringLiteral("NORTE"), n, f);
         },
         col("idSede"), "DEF", "NORTE", renombrar("ClientesSedes", "ClientesSedesAparte"),
         renombrar("ClientesSedesAparte", "ClientesSedes")},
        {"customer", 290, "CCLO",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           // The false keeps the check for documents and receivables on. That check needs
           // MovimientoCuenta, so renaming the table breaks this correction.
           return k.CambiarCliente(id, s, QStringLiteral("C1"), QStringLiteral("C2"), false, n, f);
         },
         col("idCliente"), "C1", "C2", renombrar("MovimientoCuenta", "MovimientoCuentaAparte"),
         renombrar("MovimientoCuentaAparte", "MovimientoCuenta")},
        {"notes", 290, "CNTV",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           // Receives the text as stored; it is dropped here because the test of trimmed notes
           // checks it.
           QString guardada;
           return k.CambiarNotas(id, s, QString(), QStringLiteral("nueva"), n, guardada, f);
         },
         col("Notas"), "", "nueva", [this] { fallarAlCambiar("Notas"); }, [this] { quitarFalla(); }},
        {"category", 335, "CCTV",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           return k.CambiarCategoria(id, s, QString(), QStringLiteral("CAT1"), n, f);
         },
         col("Categoria"), "", "CAT1", [this] { fallarAlCambiar("Categoria"); }, [this] { quitarFalla(); }},
        {"numbers of an issued document", 26174, "CNDV",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           // The old numbers must describe the row as the test creates it: number 10 of kind 1,
           // with no control prefix or control number.
           return k.CorregirNumerosDocumento(id, s, 1, Numeros{10, {}, 0}, Numeros{1520, QStringLiteral("00-"), 1520},
                                             n, f);
         },
         [this](qint32 id) { return numeroDocumento(id, 1); }, "10", "1520",
         renombrar("Documentos", "DocumentosAparte"), renombrar("DocumentosAparte", "Documentos")},
        {"removal of an issued document", 0, "EDV",
         [](CorreccionesVentaOficina& k, qint32 id, qint64 s, qint64& n, const std::function<void()>& f) {
           // The number is handed over as text together with the kind. No right number guards this
           // one, so its entry carries 0 and the outcome depends on the user.
           return k.EliminarDocumentoYCorrelativo(id, s, 1, QStringLiteral("10"), n, f);
         },
         [this](qint32 id) { return numeroDocumento(id, 1); }, "10", "(none)",
         renombrar("MovimientoCuenta", "MovimientoCuentaAparte"),
         renombrar("MovimientoCuentaAparte", "MovimientoCuenta")},
    };
  }
};

// Runs six corrections through five scenarios, thirty passes, each on a sale of its own so that no
// pass sees the stamp or events of another. Anything but success must leave the value, the stamp
// and the log as they were.
TEST_P(Correcciones, EachCorrectionKeepsAllOrNothing) {
  enum class Escenario { SinDerecho, SelloViejo, FallaCambio, FallaEvento, Exito };
  const struct {
    const char* nombre;
    Escenario e;
    Resultado esperado;
  } escenarios[] = {
      {"no right", Escenario::SinDerecho, Resultado::SinPermiso},
      {"stale stamp", Escenario::SelloViejo, Resultado::Conflicto},
      {"the change's statement fails", Escenario::FallaCambio, Resultado::Fallido},
      {"the event cannot be written", Escenario::FallaEvento, Resultado::Fallido},
      {"success", Escenario::Exito, Resultado::Guardado},
  };
  for (const Correccion& c : todas()) {
    for (const auto& e : escenarios) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + e.nombre);
      // A delivery note: its numbers to correct or remove, and no
      // document that would keep the sale's customer.
      const qint32 id = venta();
      documento(id, 1, 10);
      // Read before the stale case raises the stamp in the row. If s is 5, the row then holds 6
      // and the correction still presents 5.
      const qint64 s = sello(id);
      // Starting from no rights and granting just the one in the table means that a correction
      // asking for a different right would be denied and fail the test.
      seguridad_->concedidos.clear();
      if (e.e != Escenario::SinDerecho && c.permiso) seguridad_->concedidos.insert(c.permiso);
      if (e.e == Escenario::SelloViejo)
        sql(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1").arg(id));
      // Broken only after the sale and its document are stored, because those inserts need the
      // same tables.
      if (e.e == Escenario::FallaCambio) c.fallar();
      seguridad_->fallarEvento = e.e == Escenario::FallaEvento;
      // The lower-case "def" must pass as the user DEF, so the comparison may not depend on case.
      // OTRO is used only where the correction has no right number and the scenario wants a
      // refusal.
      auto k = correcciones(
          db_, c.permiso == 0 && e.e == Escenario::SinDerecho ? QStringLiteral("OTRO") : QStringLiteral("def"));
      int confirmado = 0;
      QString visto;
      // No stamp the test expects is -1, so finding it afterwards proves that a refused correction
      // did not write to the caller's copy.
      qint64 nuevo = -1;
      const Resultado r = c.correr(k, id, s, nuevo, [&] {
        // The caller's copy changes once the row is committed.
        ++confirmado;
        // Level 0 inside the callback shows that the transaction is already closed when the caller
        // is told, so what leer finds here is committed.
        EXPECT_EQ(db_.NivelTransaccion(), 0);
        visto = c.leer(id);
      });
      // Has to come before the checks: some readers need the renamed table, and a trigger left
      // behind would also break the passes that follow.
      if (e.e == Escenario::FallaCambio) c.reparar();
      seguridad_->fallarEvento = false;
      EXPECT_EQ(r, e.esperado) << k.Motivo().toStdString();
      EXPECT_EQ(db_.NivelTransaccion(), 0);
      if (r == Resultado::Guardado) {
        EXPECT_EQ(c.leer(id), c.despues);
        EXPECT_EQ(visto, c.despues);
        EXPECT_EQ(confirmado, 1);
        // The check asks for a higher stamp, not for exactly one more, so the size of the step is
        // left open.
        EXPECT_GT(sello(id), s);
        EXPECT_EQ(nuevo, sello(id)) << "the caller adopts the stamp the row holds";
        EXPECT_EQ(eventos(id, QLatin1String(c.evento)), 1);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT PeligrosidadEvento FROM Eventos WHERE CodigoRegistroNumerico = %1").arg(id))
                .toInt(),
            1)
            << "the event is written inside the correction's transaction";
        EXPECT_TRUE(k.Motivo().isEmpty());
      } else {
        EXPECT_EQ(c.leer(id), c.antes);
        EXPECT_EQ(confirmado, 0);
        EXPECT_EQ(nuevo, -1);
        // In the stale case the extra 1 comes from the test's own update. In the others the row
        // must be back at s, even if the correction had already raised the stamp before it failed.
        EXPECT_EQ(sello(id), e.e == Escenario::SelloViejo ? s + 1 : s);
        EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE CodigoRegistroNumerico = %1").arg(id)), 0);
        if (r == Resultado::Conflicto) {
          EXPECT_EQ(k.Motivo(), CorreccionVentaGuardada::TextoConflicto());
        }
        // A refusal for lack of right is the one failure without a reason text; conflict and
        // failure must both explain themselves.
        EXPECT_EQ(k.Motivo().isEmpty(), r == Resultado::SinPermiso);
      }
      if (c.permiso) {
        EXPECT_EQ(seguridad_->pedidos.count(c.permiso), 1u) << "the correction asks its own right";
      }
      // Without this, a right asked for in an earlier pass would satisfy the check of a later one.
      seguridad_->pedidos.clear();
    }
  }
}

// The rights are granted from the start, so each refusal here comes from what the row or its
// documents hold.
TEST_P(Correcciones, AChangeThatNoLongerFitsTheRowIsRefused) {
  seguridad_->concedidos = {290, 26174};
  // One object serves all the cases, so the reason left by a rejected case must be gone after the
  // next one that succeeds; the last check of the loop would catch it otherwise.
  auto k = correcciones(db_);
  struct Caso {
    const char* nombre;
    std::function<void(qint32 id)> antes;
    std::function<Resultado(qint32 id, qint64 s, qint64& n)> correr;
    std::function<QString(qint32 id)> leer;
    Resultado esperado;
    QString queda;
  };
  const auto cliente = [this](qint32 id) { return columna(id, "idCliente").toString(); };
  // SUR exists but belongs to C2, while C1 has DEF and NORTE. For the change of customer,
  // documents of kind 0 or 6 and a receivable block it, kind 1 does not, and passing true lets it
  // through despite a document of kind 0.
  const Caso casos[] = {
      {"a branch of another customer", [](qint32) {},
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarSede(id, s, "DEF", "SUR", n); },
       [this](qint32 id) { return columna(id, "idSede").toString(); }, Resultado::Rechazado, "DEF"},
      {"an issued invoice keeps the customer", [this](qint32 id) { documento(id, 0, 5); },
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C2", false, n); }, cliente,
       Resultado::Rechazado, "C1"},
      {"an issued credit note keeps the customer", [this](qint32 id) { documento(id, 6, 5); },
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C2", false, n); }, cliente,
       Resultado::Rechazado, "C1"},
      {"a receivable keeps the customer",
       [this](qint32 id) {
         // The movement is tied to the sale by its origin, VENTA plus the sale's id, and not by a
         // document, so this case blocks the change with no document stored.
         sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, "
                            "CodigoOrigen, Monto) VALUES ('CXCOBRAR', 'C1', 'VENTA', %1, -10)")
                 .arg(id));
       },
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C2", false, n); }, cliente,
       Resultado::Rechazado, "C1"},
      {"a delivery note does not", [this](qint32 id) { documento(id, 1, 5); },
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C2", false, n); }, cliente,
       Resultado::Guardado, "C2"},
      {"unless the caller allows it", [this](qint32 id) { documento(id, 0, 5); },
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C2", true, n); }, cliente,
       Resultado::Guardado, "C2"},
      {"the same customer", [](qint32) {},
       [&](qint32 id, qint64 s, qint64& n) { return k.CambiarCliente(id, s, "C1", "C1", false, n); }, cliente,
       Resultado::SinCambio, "C1"},
      {"numbers of a kind never issued", [](qint32) {},
       [&](qint32 id, qint64 s, qint64& n) {
         // The sale has no document of kind 4, so there is no row to correct and the call must be
         // rejected, not reported as saved.
         return k.CorregirNumerosDocumento(id, s, 4, Numeros{1, {}, 0}, Numeros{2, {}, 0}, n);
       },
       [this](qint32 id) { return numeroDocumento(id, 4); }, Resultado::Rechazado, "(none)"},
      {"document number zero", [this](qint32 id) { documento(id, 0, 10); },
       [&](qint32 id, qint64 s, qint64& n) {
         // The old number 10 matches the row, so the new number 0 is the sole ground for the
         // rejection.
         return k.CorregirNumerosDocumento(id, s, 0, Numeros{10, {}, 0}, Numeros{0, {}, 0}, n);
       },
       [this](qint32 id) { return numeroDocumento(id, 0); }, Resultado::Rechazado, "10"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = venta();
    // Runs before the stamp is read, so a preparation that touched the sale could not turn the
    // expected result into a conflict.
    c.antes(id);
    const qint64 s = sello(id);
    qint64 n = 0;
    EXPECT_EQ(c.correr(id, s, n), c.esperado) << k.Motivo().toStdString();
    EXPECT_EQ(c.leer(id), c.queda);
    if (c.esperado == Resultado::Guardado) {
      // The stamp handed back must be the one in the row, or the caller's next correction would be
      // taken for a stale one.
      EXPECT_EQ(sello(id), n);
      EXPECT_GT(n, s);
    } else {
      EXPECT_EQ(sello(id), s);
    }
    EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE CodigoRegistroNumerico = %1").arg(id)),
              c.esperado == Resultado::Guardado ? 1 : 0);
    // An unchanged value is not an error, so SinCambio leaves the reason empty just as a saved
    // change does.
    EXPECT_EQ(k.Motivo().isEmpty(), c.esperado == Resultado::Guardado || c.esperado == Resultado::SinCambio);
  }
}

TEST_P(Correcciones, ANoteIsStoredTrimmedCutAndNullWhenEmpty) {
  seguridad_->concedidos = {290};
  auto k = correcciones(db_);
  // Longer than the 255 characters that are kept, so the stored note must be exactly its first
  // 255.
  const QString largo = QString(300, u'x');
  const struct {
    const char* nombre;
    QString antes, tecleada;
    Resultado esperado;
    QVariant guardada;  // null: NULL in the row
  } casos[] = {
      {"blanks around", {}, QStringLiteral("  hola  "), Resultado::Guardado, QStringLiteral("hola")},
      {"300 characters", {}, largo, Resultado::Guardado, largo.left(255)},
      {"cleared", QStringLiteral("vieja"), QStringLiteral("   "), Resultado::Guardado, QVariant()},
      {"the same text after trimming", QStringLiteral("vieja"), QStringLiteral(" vieja "), Resultado::SinCambio,
       QStringLiteral("vieja")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = venta();
    // Without an earlier note the column stays NULL, as venta() leaves it, and the empty text is
    // passed as the old value.
    if (!c.antes.isEmpty())
      sql(QStringLiteral("UPDATE Ventas SET Notas = '%1' WHERE idVenta = %2").arg(c.antes).arg(id));
    const qint64 s = sello(id);
    qint64 n = 0;
    // A marker that shows whether the method wrote its output. It must survive when nothing
    // changes; otherwise it gives way to the stored text, for example "hola" for "  hola  ".
    QString guardada = QStringLiteral("sin tocar");
    EXPECT_EQ(k.CambiarNotas(id, s, c.antes, c.tecleada, n, guardada), c.esperado);
    const QVariant v = columna(id, "Notas");
    // Compared apart from the text because NULL and an empty string both read as "", and a cleared
    // note must be NULL.
    EXPECT_EQ(v.isNull(), c.guardada.isNull());
    if (!c.guardada.isNull()) {
      EXPECT_EQ(v.toString(), c.guardada.toString());
    }
    if (c.esperado == Resultado::SinCambio) {
      EXPECT_EQ(sello(id), s) << "nothing is written";
      EXPECT_EQ(guardada, QStringLiteral("sin tocar"));
    } else {
      // For a cleared note both sides are empty texts, although the row holds NULL.
      EXPECT_EQ(guardada, c.guardada.toString());
    }
  }
}

TEST_P(Correcciones, IssuedNumbersAreCorrectedOnTheirKindOnly) {
  seguridad_->concedidos = {26174};
  auto k = correcciones(db_);
  // The control prefix goes with the control number: with the new values 1520, "99-" and 0, the
  // document number changes but the row keeps OLD- and 7. With control 77 and no prefix, the
  // prefix becomes NULL.
  const struct {
    const char* nombre;
    Numeros nuevos;
    QVariant prefijo;  // null: NULL
    qint64 control;
  } casos[] = {
      {"number and control", Numeros{1520, QStringLiteral("00-"), 1520}, QStringLiteral("00-"), 1520},
      {"no control number keeps the row's", Numeros{1520, QStringLiteral("99-"), 0}, QStringLiteral("OLD-"), 7},
      {"an empty prefix is NULL", Numeros{1520, {}, 77}, QVariant(), 77},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = venta();
    // Both kinds carry the number 10, so a correction that matched by sale and number alone would
    // also change the delivery note.
    documento(id, 0, 10);
    documento(id, 1, 10);
    sql(QStringLiteral("UPDATE Documentos SET PrefijoNumeroControl = 'OLD-', NumeroControl = 7 WHERE idVenta = %1")
            .arg(id));
    qint64 n = 0;
    ASSERT_EQ(k.CorregirNumerosDocumento(id, sello(id), 0, Numeros{10, QStringLiteral("OLD-"), 7}, c.nuevos, n),
              Resultado::Guardado)
        << k.Motivo().toStdString();
    // The shared tail of the three queries below, limited to kind 0; the leading blank separates
    // it from the column name.
    const QString donde = QStringLiteral(" FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id);
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero") + donde).toLongLong(), 1520);
    const QVariant p = valor(QStringLiteral("SELECT PrefijoNumeroControl") + donde);
    EXPECT_EQ(p.isNull(), c.prefijo.isNull());
    if (!c.prefijo.isNull()) {
      EXPECT_EQ(p.toString(), c.prefijo.toString());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroControl") + donde).toLongLong(), c.control);
    EXPECT_EQ(numeroDocumento(id, 1), QStringLiteral("10")) << "the delivery note keeps its number";
  }
}

// No right is granted, since the removal depends on the user, and the helper's default user is
// DEF.
TEST_P(Correcciones, RemovingAnIssuedDocumentEmptiesOnlyItsLinks) {
  const qint32 id = venta();
  const qint32 factura = documento(id, 0, 10);
  const qint32 nota = documento(id, 1, 11);
  // The first marker appears twice: Doc1 and Doc3 point to the delivery note and Doc2 to the
  // invoice. Removing the invoice must empty Doc2 and leave its neighbours alone.
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Doc1, Doc2, Doc3) VALUES ('CXCOBRAR', 'C1', "
                     "-10, %1, %2, %1)")
          .arg(nota)
          .arg(factura));
  auto k = correcciones(db_);
  // Takes the new stamp from the first removal and is passed as the stamp of the second, so that
  // one is rejected for want of a document and not as a conflict.
  qint64 n = 0;
  ASSERT_EQ(k.EliminarDocumentoYCorrelativo(id, sello(id), 0, QStringLiteral("10"), n), Resultado::Guardado)
      << k.Motivo().toStdString();
  EXPECT_EQ(valor("SELECT Doc1 FROM MovimientoCuenta").toInt(), nota);
  EXPECT_TRUE(valor("SELECT Doc2 FROM MovimientoCuenta").isNull());
  EXPECT_EQ(valor("SELECT Doc3 FROM MovimientoCuenta").toInt(), nota);
  EXPECT_EQ(numeroDocumento(id, 1), QStringLiteral("11"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE NombreCorto = 'EDV'")).toString(),
            QStringLiteral("Venta: %1, Factura 10").arg(id));
  // Nothing is left to remove the second time.
  EXPECT_EQ(k.EliminarDocumentoYCorrelativo(id, n, 0, QStringLiteral("10"), n), Resultado::Rechazado);
}

// Two stations that read the same sale and correct it at once: one
// correction is kept whole, the other is refused as a conflict.
TEST_P(Correcciones, TwoStationsAtOnceKeepOneCorrection) {
  seguridad_->concedidos = {290};
  // Which station comes first can differ from round to round, so the race is repeated, each time
  // on a new sale.
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = venta();
    const qint64 s = sello(id);
    // Must match the number of stations, as each waits here for the other. Both hold the same
    // stamp when they are let go.
    std::barrier juntos(2);
    // Starting as failed means that a station that never reached its correction cannot be counted
    // as a winner.
    Resultado r[2] = {Resultado::Fallido, Resultado::Fallido};
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto k = correcciones(otra);
      qint64 n = 0;
      QString guardada;
      juntos.arrive_and_wait();
      // Each station writes its own element, so the results need no lock. The different texts tell
      // afterwards whose note was kept.
      r[i] = k.CambiarNotas(id, s, QString(), i == 0 ? QStringLiteral("A") : QStringLiteral("B"), n, guardada);
    });
    // Stops the test unless exactly one station saved, because the choice of winner and loser
    // below relies on it.
    ASSERT_EQ(int(r[0] == Resultado::Guardado) + int(r[1] == Resultado::Guardado), 1);
    const int ganador = r[0] == Resultado::Guardado ? 0 : 1;
    // The loser must learn of a conflict; a lock or database error reported as Fallido would not
    // do.
    EXPECT_EQ(r[1 - ganador], Resultado::Conflicto);
    EXPECT_EQ(columna(id, "Notas").toString(), ganador == 0 ? "A" : "B");
    EXPECT_GT(sello(id), s);
    EXPECT_EQ(eventos(id, QStringLiteral("CNTV")), 1);
  }
}

// A station killed while it corrects the sale, with the stamp, the change
// and the event written but not committed, leaves the sale as it was;
// killed right after the commit, it leaves the whole correction. Either
// way the sale can be corrected again.
TEST_P(Correcciones, AStationKilledMidCorrectionLeavesAllOrNothing) {
  seguridad_->concedidos = {290};
  for (const bool enTransaccion : {true, false}) {
    SCOPED_TRACE(enTransaccion ? "killed inside the transaction" : "killed after the commit");
    const qint32 id = venta();
    const qint64 s = sello(id);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      // The hook runs once the event row is written and before the commit, so the station stops
      // with its whole correction pending.
      if (enTransaccion) seguridad_->despuesDelEvento = detenerse;
      auto k = correcciones(db);
      qint64 n = 0;
      QString guardada;
      k.CambiarNotas(id, s, QString(), QStringLiteral("nueva"), n, guardada);
      // Reached when the hook is not set: the correction has returned by then, so the station
      // stops after its commit.
      detenerse();
    }));
    // Asserted because the checks below say nothing unless the station died at the chosen point.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (enTransaccion) {
      EXPECT_TRUE(columna(id, "Notas").isNull());
      EXPECT_EQ(sello(id), s);
      EXPECT_EQ(eventos(id, QStringLiteral("CNTV")), 0);
    } else {
      EXPECT_EQ(columna(id, "Notas").toString(), QStringLiteral("nueva"));
      EXPECT_GT(sello(id), s);
      EXPECT_EQ(eventos(id, QStringLiteral("CNTV")), 1);
    }
    // The row is not left locked by the dead station.
    auto k = correcciones(db_);
    qint64 n = 0;
    QString guardada;
    // Stamp and old note are read afresh, so the same call fits both outcomes. "otra" differs from
    // an empty note and from "nueva", so the result cannot be SinCambio.
    EXPECT_EQ(k.CambiarNotas(id, sello(id), columna(id, "Notas").toString(), QStringLiteral("otra"), n, guardada),
              Resultado::Guardado)
        << k.Motivo().toStdString();
  }
}

}  // namespace

// Supplies the engines as parameters, without which the TEST_P bodies above would not run. The
// fixture lies in the unnamed namespace but can still be named from here, in the same source file.
VELMORA_EN_CADA_MOTOR(Correcciones);
