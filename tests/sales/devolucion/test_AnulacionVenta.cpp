// The controller reverses a stored sale, on each engine: the four kinds of
// annulment by the sale's state, a second annulment refused, a failure at
// each step of the annulment leaving the sale as it was (and a retry that
// goes through), the closed cash shift, the return and the clone. The
// window records what it was asked; prompts are scripted; the posting
// engine is a fake that fails when told to.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "dialogos/DialogosInstalados.h"
#include "FalsosVenta.h"
#include "devolucion/RestoDevolucionVenta.h"
#include "lineas/LineaVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/IVentanaVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Dereferences the parse result without testing it, so pass only literals that parse as an amount.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Fails each step while its counter of failures left is above 0.
class PosteoDePrueba : public IPosteoVenta {
 public:
  // Counts the call before deciding whether to fail, so llamadas counts attempts. The id is
  // recorded on success alone: a refused call leaves eliminada as it was, and the draft test can
  // tell a refusal from a deletion.
  ResultadoPasoVenta EliminarVenta(qint32 idVenta) override {
    ++llamadas;
    if (fallosEliminar > 0) {
      --fallosEliminar;
      return {false, QStringLiteral("sin conexión")};
    }
    eliminada = idVenta;
    return {true, {}};
  }
  // Writes nothing to the database: MovimientoCaja rows stay as the test inserted them, and what a
  // test can check is how often the step was reached. The counter goes up before the failure, so a
  // failed attempt followed by a good retry leaves caja at 2.
  ResultadoPasoVenta AnularMovimientosCaja(clsDB&, qint32) override {
    ++caja;
    if (fallosCaja > 0) {
      --fallosCaja;
      return {false, QStringLiteral("caja bloqueada")};
    }
    return {true, {}};
  }
  // Works as the cash step does, with counters of its own, so a test can let the cash step pass
  // and fail this one. That is the case where work already done has to be undone.
  ResultadoPasoVenta EliminarCuentaPorCobrar(clsDB&, qint32) override {
    ++cuenta;
    if (fallosCuenta > 0) {
      --fallosCuenta;
      return {false, QStringLiteral("cuenta bloqueada")};
    }
    return {true, {}};
  }
  // All of these start at 0, so assigning a fresh PosteoDePrueba to *posteo resets the fake in
  // place. The service registry holds the same shared object; pointing posteo at a new one would
  // leave the controller calling the old.
  int llamadas = 0, caja = 0, cuenta = 0;
  int fallosEliminar = 0, fallosCaja = 0, fallosCuenta = 0;
  qint32 eliminada = 0;
};

// A global because the option dialog is installed as a plain function pointer, which can't capture
// the fixture. SetUp puts it back to 0 so that one test's choice doesn't reach the next.
qint32 gOpcion = 0;
qint32 OpcionGuionada(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                      const QString&) {
  return gOpcion;
}

// Holds one controller on the engine under test, with the outside world replaced by test members:
// the posting engine through the service registry, the option dialog through a function, the
// reload and the stock step through the controller's two hooks. The hooks capture this, so the
// controller must not outlive the fixture.
class Anulacion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone; without
    // this check the inserts below would run with no usable schema.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    RegistroServicios::Instalar<IPosteoVenta>(posteo);
    DialogosInstalados::InstalarOpciones(&OpcionGuionada);
    gOpcion = 0;
    registro = std::make_unique<clsRegistroVenta>(entorno, clsRegistroVenta::FabricaRenglones{}, &db_);
    // The sale is read again from its row; the issued invoice is the test's.
    registro->RecargarParaReversar = [this](clsRegistroVenta& r) { return leer(r); };
    // Stands in for the stock step. It counts attempts, failed ones included, and fails while
    // fallosExistencia is above 0: with 1, the first annulment is refused and the retry passes.
    registro->DevolverExistenciaAnulada = [this](clsDB&, const EncabezadoVenta&, clsRenglonFactura&) {
      ++existencia;
      if (fallosExistencia > 0) {
        --fallosExistencia;
        return ResultadoPasoVenta{false, QStringLiteral("existencia bloqueada")};
      }
      return ResultadoPasoVenta{true, {}};
    };
  }
  void TearDown() override {
    // The controller goes first because it was given &db_ and hooks that point into this fixture;
    // the base tears the schema down last.
    registro.reset();
    RegistroServicios::Retirar<IPosteoVenta>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    // A fatal assertion returns from sql() alone, so the caller carries on after a failed
    // statement; the SQL text and the driver's error in the message show which one it was.
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
  // A query that fails and one that finds no row both give an invalid QVariant, which reads as 0
  // or as an empty string. Checks that expect a nonzero value therefore also prove that the row
  // exists.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // A stored sale of 10,00 with one ledger line, in the state given.
  qint32 venta(const char* estado, const char* cliente = "C1", const char* total = "10") {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, GranTotal) VALUES "
                       "('%1', 'DEF', 'DEF', 'DEF', %2)")
            .arg(QLatin1String(cliente), QLatin1String(total)));
    // The newest id is the row just inserted, since no other station is writing sales while a test
    // prepares its own.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    // The state is the name of a flag column, put into the statement as it stands; "" skips the
    // update and leaves an open sale with its default flags.
    if (*estado) sql(QStringLiteral("UPDATE Ventas SET %1 = 1 WHERE idVenta = %2").arg(QLatin1String(estado)).arg(id));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, 'A', %1, 1)")
            .arg(id));
    // Loads the new sale into the controller the way a reload does: a header with nothing but the
    // id, then filled from the row. Creating a second sale therefore replaces the one the
    // controller was on, and it also counts as one reading.
    EncabezadoVenta e;
    e.idVenta = id;
    registro->Encabezado(e);
    // A nonfatal check, because gtest's fatal ones can't be used in a function that returns a
    // value.
    EXPECT_TRUE(leer(*registro));
    return id;
  }
  bool leer(clsRegistroVenta& r) { return leerDe(r, db()); }
  // Takes the connection as a parameter so that a second station can read through its own. It
  // works on a copy of the header and stores it back after a good read, so a failed read leaves
  // the controller's header untouched.
  bool leerDe(clsRegistroVenta& r, QSqlDatabase conexion) {
    ++lecturas;
    // Runs after the count and before the query: the hook receives the number of the reading about
    // to happen, starting at 1, and whatever it writes is already visible to that reading.
    if (antesDeLeer) antesDeLeer(lecturas);
    EncabezadoVenta e = r.Encabezado();
    if (!LeerEstadoVenta(conexion, e)) return false;
    // The invoice comes from the fixture and not from the database, so a test must set factura
    // before the reading that should see it.
    e.Documentos[EncabezadoVenta::DocFactura] = factura;
    r.Encabezado(e);
    return true;
  }
  int anulado(qint32 id) { return valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(); }
  int lineasAnuladas(qint32 id) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE Anulado = 1 AND idVenta = %1")
                     .arg(id))
        .toInt();
  }
  // Passing noSolicitar as true goes straight to the annulment, without the choice of a return.
  // The member eliminada is cleared first so that a draft deleted by an earlier call can't pass
  // for this one's result.
  bool anular(bool noSolicitar = true) {
    bool devolucion = false, parcial = false;
    eliminada = false;
    return registro->Anular(devolucion, parcial, ventana, eliminada, noSolicitar);
  }
  // Gives an empty text when nothing was asked, so a failure message can print it without reaching
  // for the last entry of an empty list.
  QString ultimoAviso() const { return guion.preguntas().empty() ? QString() : guion.ultima().texto; }

  std::shared_ptr<EntornoDePrueba> entorno = std::make_shared<EntornoDePrueba>();
  std::shared_ptr<PosteoDePrueba> posteo = std::make_shared<PosteoDePrueba>();
  std::unique_ptr<clsRegistroVenta> registro;
  VentanaGrabadora ventana;
  MensajesGuionados guion;
  // Copied into the header at each reading; as declared it describes no invoice set up by the
  // test.
  DatosDocumento factura;
  // Empty unless a test sets it, and leerDe checks for that before calling.
  std::function<void(int)> antesDeLeer;
  int lecturas = 0;
  int existencia = 0;
  int fallosExistencia = 0;
  bool eliminada = false;
};

// Each state of a stored sale has its kind of annulment and its right.
struct CasoClase {
  const char* nombre;
  // Name of the flag column that venta() sets to 1, or "" for a sale with none set.
  const char* estado;
  qint32 permiso;
  // Whether a confirmation comes before the outcome. It decides both if a Yes is scripted and if
  // two messages or one are expected.
  bool pregunta;
  const char* aviso;
};

// The first two kinds are marked as annulled, the draft is deleted, and the open sale is put on
// hold. The last is the one that asks nothing, so its single message is the outcome itself.
const CasoClase kClases[] = {
    {"validada", "VentaRealizada", 270, true, "Anulación realizada con éxito"},
    {"cobro_adelantado", "CobroAdelantado", 529, true, "Anulación realizada con éxito"},
    {"borrador", "Borrador", 457, true, "Anulación realizada con éxito"},
    {"abierta", "", 0, false, "Venta colocada en modo espera"},
};

TEST_P(Anulacion, CadaEstadoTieneSuClase) {
  for (const CasoClase& c : kClases) {
    SCOPED_TRACE(c.nombre);
    guion.limpiar();
    *posteo = PosteoDePrueba{};
    // Every case of the loop shares one fixture, so the counters go back to 0 here; otherwise the
    // second case would see the stock step of the first.
    existencia = 0;
    const qint32 id = venta(c.estado);
    if (c.pregunta) guion.responder(vb::Yes);
    ASSERT_TRUE(anular()) << ultimoAviso().toStdString();
    EXPECT_EQ(ultimoAviso(), QString::fromUtf8(c.aviso));
    // Told as news, not as a warning.
    EXPECT_EQ(guion.ultima().estilo & 0x70, static_cast<int>(vb::Information));
    EXPECT_EQ(guion.preguntas().size(), c.pregunta ? 2u : 1u);
    const QString cual = QString::fromLatin1(c.nombre);
    if (cual == "validada" || cual == "cobro_adelantado") {
      EXPECT_EQ(anulado(id), 1);
      EXPECT_EQ(valor(QStringLiteral("SELECT AnuladoPor FROM Ventas WHERE idVenta = %1").arg(id)).toString(), "ANA");
      // An annulled sale names itself as the sale affected. Any search for the returns of a sale
      // has to allow for this, or an annulled sale would look like its own return.
      EXPECT_EQ(valor(QStringLiteral("SELECT idVentaAfectada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), id);
      // The advance-payment flag is cleared along with the annulment, so the row no longer counts
      // as a sale paid in advance.
      EXPECT_EQ(valor(QStringLiteral("SELECT CobroAdelantado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
      EXPECT_EQ(lineasAnuladas(id), 1);
      EXPECT_EQ(posteo->caja, 1);
      EXPECT_EQ(posteo->cuenta, 1);
      // Only a validated sale had taken stock.
      EXPECT_EQ(existencia, cual == "validada" ? 1 : 0);
      EXPECT_TRUE(registro->Encabezado().Anulado);
    } else if (cual == "borrador") {
      // A draft is handed to EliminarVenta and not flagged. The fake deletes no row, so the proof
      // is the id it received, the output flag raised and the controller no longer holding a
      // stored sale.
      EXPECT_EQ(posteo->eliminada, id);
      EXPECT_TRUE(eliminada);
      EXPECT_FALSE(registro->CargadoDB());
    } else {
      // Nothing is undone for an open sale: it becomes a draft, with Borrador at 1 and Anulado
      // still 0.
      EXPECT_EQ(valor(QStringLiteral("SELECT Borrador FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
      EXPECT_EQ(anulado(id), 0);
    }
  }
}

TEST_P(Anulacion, SinPermisoOSinConfirmarNadaCambia) {
  const qint32 id = venta("VentaRealizada");
  guion.responder(vb::No);
  EXPECT_FALSE(anular());
  // The rights are emptied after the first attempt, so the first refusal comes from the answer No
  // and the second from the missing right, with Yes scripted this time.
  entorno->permisos.clear();
  guion.responder(vb::Yes);
  EXPECT_FALSE(anular());
  EXPECT_EQ(ultimoAviso(), QStringLiteral("No se pudo anular la venta"));
  // The mask keeps the icon part of the style, so the buttons shown with it don't affect the
  // comparison.
  EXPECT_EQ(guion.ultima().estilo & 0x70, static_cast<int>(vb::Exclamation));
  EXPECT_EQ(anulado(id), 0);
  EXPECT_EQ(posteo->caja, 0);
}

TEST_P(Anulacion, UnaVentaNoSeAnulaDosVeces) {
  const qint32 id = venta("VentaRealizada");
  guion.responder(vb::Yes);
  ASSERT_TRUE(anular());
  // Taken from the header the first annulment left, not from today's clock, so the expected text
  // holds even if midnight passes during the test.
  const QString fecha = registro->Encabezado().FechaAnulacion.toString(QStringLiteral("dd/MM/yyyy"));
  guion.limpiar();
  // No answer is scripted: a sale already annulled is refused before the confirmation, so the two
  // messages are the reason and the closing notice.
  EXPECT_FALSE(anular());
  ASSERT_EQ(guion.preguntas().size(), 2u);
  EXPECT_EQ(guion.preguntas()[0].texto, QStringLiteral("Esta venta ya fue anulada el día ") + fecha);
  EXPECT_EQ(guion.preguntas()[1].texto, QStringLiteral("No se pudo anular la venta"));
  // Still the 1 from the first annulment: the refused one never reached the cash step.
  EXPECT_EQ(posteo->caja, 1);
  EXPECT_EQ(anulado(id), 1);

  // Another station annuls it after this one's last look: the guarded
  // statement changes nothing and nothing else runs.
  const qint32 otra = venta("VentaRealizada");
  guion.limpiar();
  // Taken after venta(), which made a reading of its own, so vistas + 3 is the third reading
  // within the annulment. With vistas at 6, the other station's write lands just before reading 9.
  const int vistas = lecturas;
  antesDeLeer = [&](int n) {
    if (n == vistas + 3) sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(otra));
  };
  // The third reading is taken as it was before the other station's write.
  registro->RecargarParaReversar = [&](clsRegistroVenta& r) {
    const bool ok = leer(r);
    // leer() has already counted this reading, so the comparison picks the same one before which
    // the hook wrote.
    if (lecturas == vistas + 3) {
      EncabezadoVenta e = r.Encabezado();
      // Hides the other station's write from the controller. If the header showed it, the
      // annulment would stop at its own check and the guarded UPDATE, which is what this part
      // tests, would never run.
      e.Anulado = false;
      r.Encabezado(e);
    }
    return ok;
  };
  guion.responder(vb::Yes);
  EXPECT_FALSE(anular());
  // Entry 0 is the confirmation and entry 1 the reason; the size is asserted first because the
  // next line indexes the list.
  ASSERT_GE(guion.preguntas().size(), 2u);
  EXPECT_TRUE(guion.preguntas()[1].texto.startsWith(QStringLiteral("Este movimiento ya fue anulado")));
  EXPECT_EQ(posteo->caja, 1);
  // With the cash counter still at 1, this shows that the annulment stopped at the sale's row,
  // before the ledger lines and the cash.
  EXPECT_EQ(lineasAnuladas(otra), 0);
}

// A failure at any step of the annulment undoes the steps before it; the
// retry, once the step works, annuls the sale whole.
TEST_P(Anulacion, UnFalloEnCadaPasoDejaLaVentaComoEstaba) {
  // Each case carries the action that breaks one step and the reason expected on screen. In the
  // last, the stock hook is missing altogether: the annulment must refuse with a message, not go
  // on without returning the stock.
  struct Caso {
    const char* nombre;
    std::function<void()> fallar;
    const char* motivo;
  } casos[] = {
      {"existencia", [&] { fallosExistencia = 1; }, "existencia bloqueada"},
      {"caja", [&] { posteo->fallosCaja = 1; }, "caja bloqueada"},
      {"cuenta", [&] { posteo->fallosCuenta = 1; }, "cuenta bloqueada"},
      {"sin existencia instalada", [&] { registro->DevolverExistenciaAnulada = nullptr; },
       "La devolución de existencia de una venta anulada no está disponible en esta instalación."},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Kept because the last case sets the hook to null; the retry below needs it back.
    auto guardado = registro->DevolverExistenciaAnulada;
    const qint32 id = venta("VentaRealizada");
    c.fallar();
    guion.limpiar();
    guion.responder(vb::Yes);
    EXPECT_FALSE(anular());
    // The confirmation, the error with the failed step's reason, and the closing notice.
    ASSERT_EQ(guion.preguntas().size(), 3u);
    EXPECT_EQ(guion.preguntas()[1].texto,
              QStringLiteral("Error al anular movimiento\n\n") + QString::fromUtf8(c.motivo));
    // The row, its ledger lines and the header in memory are all checked: a rollback restores the
    // database but not the controller's copy, which must not claim an annulment that was undone.
    EXPECT_EQ(anulado(id), 0);
    EXPECT_EQ(lineasAnuladas(id), 0);
    EXPECT_FALSE(registro->Encabezado().Anulado);

    registro->DevolverExistenciaAnulada = guardado;
    // The retry needs no repair of the counters: the failure used up its 1 and left 0, so the same
    // step now succeeds on the same sale.
    guion.responder(vb::Yes);
    EXPECT_TRUE(anular());
    EXPECT_EQ(anulado(id), 1);
    EXPECT_EQ(lineasAnuladas(id), 1);
  }
}

TEST_P(Anulacion, ElBorradorQueNoSeEliminaSeReintenta) {
  const qint32 id = venta("Borrador");
  posteo->fallosEliminar = 1;
  guion.responder(vb::Yes);
  EXPECT_FALSE(anular());
  // The posting engine's reason is shown as it came, without the "Error al anular movimiento"
  // heading that the steps of a flagged annulment get.
  EXPECT_EQ(guion.preguntas()[1].texto, QStringLiteral("sin conexión"));
  EXPECT_FALSE(eliminada);
  // The controller still holds the draft after the failure; without the id the retry would have
  // nothing to delete.
  EXPECT_EQ(registro->Encabezado().idVenta, id);
  guion.responder(vb::Yes);
  EXPECT_TRUE(anular());
  EXPECT_TRUE(eliminada);
}

TEST_P(Anulacion, SoloUnaJornadaCerradaImpideAnular) {
  // A closed shift of the cash registers' own table.
  sql("INSERT INTO JornadaCaja (idJornada, idCaja) VALUES (7, 'DEF')");
  // The money of a shift still open is zeroed by the annulment.
  const qint32 abierta = venta("VentaRealizada");
  // A null idJornada means that no closing has counted this money yet, so it doesn't stand in the
  // way.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, idJornada) VALUES ('DEF', NULL, %1, NULL)")
          .arg(abierta));
  guion.responder(vb::Yes);
  EXPECT_TRUE(anular()) << ultimoAviso().toStdString();

  const qint32 cerrada = venta("VentaRealizada");
  // Tied to shift 7, the one inserted above, so this money belongs to a closed shift and the
  // annulment must refuse.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, idJornada) VALUES ('DEF', NULL, %1, 7)")
          .arg(cerrada));
  guion.limpiar();
  guion.responder(vb::Yes);
  EXPECT_FALSE(anular());
  EXPECT_EQ(guion.preguntas()[1].texto,
            QString::fromUtf8("No se puede anular esta venta porque está relacionada a un movimiento de caja cuya "
                              "jornada está cerrada."));
  EXPECT_EQ(anulado(cerrada), 0);
  // The 1 belongs to the first sale: the closed shift is noticed before the cash step is called.
  EXPECT_EQ(posteo->caja, 1);
}

// The walk-in customer's sale is annulled as it stands, whatever it was
// issued with: no customer is asked for, the sale keeps "DEF", the stock and
// the cash go back, and only a fiscal invoice gets its credit note printed.
TEST_P(Anulacion, LaVentaAConsumidorFinalSeAnulaSinPedirCliente) {
  struct Caso {
    const char* nombre;
    const char* estado;
    bool factura;
    bool fiscal;
  } casos[] = {
      {"sin factura", "VentaRealizada", false, false},
      {"factura de caja", "VentaRealizada", true, false},
      {"factura fiscal", "VentaRealizada", true, true},
      {"cobro adelantado con factura", "CobroAdelantado", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    guion.limpiar();
    *posteo = PosteoDePrueba{};
    existencia = 0;
    // A new recorder for each case, since its counts of customer requests and fiscal notes would
    // otherwise add up over the loop.
    ventana = VentanaGrabadora{};
    factura = DatosDocumento{};
    // Must come before venta(), whose reading copies factura into the controller's header.
    factura.Existe = c.factura;
    factura.EsFiscal = c.fiscal;
    const qint32 id = venta(c.estado, "DEF");
    guion.responder(vb::Yes);
    ASSERT_TRUE(anular()) << ultimoAviso().toStdString();
    // The confirmation and the outcome, nothing between them.
    ASSERT_EQ(guion.preguntas().size(), 2u);
    EXPECT_EQ(ultimoAviso(), QString::fromUtf8("Anulación realizada con éxito"));
    EXPECT_EQ(ventana.pedidosCliente, 0);
    EXPECT_EQ(anulado(id), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT idCliente FROM Ventas WHERE idVenta = %1").arg(id)).toString(), "DEF");
    EXPECT_EQ(lineasAnuladas(id), 1);
    EXPECT_EQ(posteo->caja, 1);
    EXPECT_EQ(posteo->cuenta, 1);
    EXPECT_EQ(existencia, QLatin1String(c.estado) == QLatin1String("VentaRealizada") ? 1 : 0);
    EXPECT_EQ(ventana.notasFiscales, c.fiscal ? 1 : 0);
  }
}

TEST_P(Anulacion, LaVentaValidadaOfreceElReverso) {
  venta("VentaRealizada");
  bool devolucion = false, parcial = false, elim = false;
  gOpcion = 3;
  // Returns false although nothing went wrong: no annulment took place, and the two output flags
  // tell the caller that the user chose a partial return instead.
  EXPECT_FALSE(registro->Anular(devolucion, parcial, ventana, elim, false));
  EXPECT_TRUE(devolucion);
  EXPECT_TRUE(parcial);
  EXPECT_TRUE(guion.preguntas().empty());
  gOpcion = 0;
  EXPECT_FALSE(registro->Anular(devolucion, parcial, ventana, elim, false));
  // devolucion was still true from the call before, so this shows that Anular clears it when the
  // choice is 0.
  EXPECT_FALSE(devolucion);
  // A sale not validated is annulled without the choice.
  venta("");
  gOpcion = 3;
  // The scripted option is still 3, yet the sale goes through as an annulment, which shows that
  // the choice was not offered for an open sale.
  EXPECT_TRUE(registro->Anular(devolucion, parcial, ventana, elim, false));
  EXPECT_FALSE(devolucion);
}

// Answers every question Yes and records the texts, from any thread.
class MensajesDeDosEstaciones : public IServicioMensajes {
 public:
  int MsgBox(const QString& texto, int estilo, const QString&) override {
    // Both stations' threads report here, so the list is guarded on writing and on reading.
    std::lock_guard<std::mutex> l(m_);
    textos_.push_back(texto);
    // The low three bits of the style hold the buttons: a Yes/No question gets Yes and any other
    // box gets OK, so neither thread waits for a user.
    return (estilo & 7) == vb::YesNo ? vb::Yes : vb::OK;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  std::vector<QString> textos() {
    // Returns a copy made under the lock, which the caller can walk without holding it.
    std::lock_guard<std::mutex> l(m_);
    return textos_;
  }

 private:
  std::mutex m_;
  std::vector<QString> textos_;
};

// Two stations annul the same sale at once: the second has seen it not
// annulled, waits for the first's transaction and then changes nothing.
TEST_P(Anulacion, DosEstacionesAnulanLaMismaVenta) {
  MensajesDeDosEstaciones mensajes;
  // The scripted messages are replaced for as long as two threads may ask; guion is put back once
  // the second station has finished.
  ServicioMensajes::establecer(&mensajes);
  const qint32 id = venta("VentaRealizada");

  // Starts as true, the opposite of what is expected, so the check at the end passes only if the
  // second station ran and was refused.
  std::atomic<bool> anuloB{true};
  std::atomic<bool> terminoB{false};
  EstacionEnHilo estacionB;
  // The first station opens the second one while it holds its annulment's
  // transaction (at the stock step).
  auto existenciaA = registro->DevolverExistenciaAnulada;
  // The stock step runs inside the first station's transaction, so launching the second from here
  // guarantees that the sale's row is already held when it arrives.
  registro->DevolverExistenciaAnulada = [&](clsDB& d, const EncabezadoVenta& e, clsRenglonFactura& r) {
    QSemaphore lista;
    estacionB.Lanzar(base(), [&](clsDB& dbB) {
      QSqlDatabase otra = dbB.Conexion();
      // The second station has its own controller, connection and window, but shares the posting
      // engine through the registry. That is why a cash count of 1 at the end proves that just one
      // annulment got that far.
      clsRegistroVenta b(entorno, clsRegistroVenta::FabricaRenglones{}, &dbB);
      b.RecargarParaReversar = [&](clsRegistroVenta& x) { return leerDe(x, otra); };
      b.DevolverExistenciaAnulada = [](clsDB&, const EncabezadoVenta&, clsRenglonFactura&) {
        return ResultadoPasoVenta{true, {}};
      };
      EncabezadoVenta h;
      h.idVenta = id;
      // Set before the signal, so the second station is ready to annul when the first starts its
      // wait.
      b.Encabezado(h);
      lista.release();
      VentanaGrabadora ventanaB;
      bool dev = false, parcial = false, elim = false;
      anuloB = b.Anular(dev, parcial, ventanaB, elim, true);
      terminoB = true;
    });
    lista.acquire();
    // Gives the second station time to reach the row held here. If it has finished by then, it did
    // not wait for this transaction.
    QThread::msleep(300);
    EXPECT_FALSE(terminoB.load()) << "the second station did not wait for the first";
    // Goes on to the fixture's own stock step, so that existencia still counts it and the first
    // annulment can complete.
    return existenciaA(d, e, r);
  };
  const bool anuloA = anular();
  // Joins the thread before its results are read and before the locals it captured by reference go
  // away.
  estacionB.Esperar();
  ServicioMensajes::establecer(&guion);

  EXPECT_TRUE(anuloA);
  EXPECT_FALSE(anuloB.load());
  EXPECT_EQ(anulado(id), 1);
  EXPECT_EQ(posteo->caja, 1);
  EXPECT_EQ(existencia, 1);
  const auto t = mensajes.textos();
  EXPECT_NE(std::find(t.begin(), t.end(), QStringLiteral("Este movimiento ya fue anulado")), t.end());
}

// ---- services of an annulled sale
// The annulment lets the sale's service orders and instalments go inside
// its own transaction: when the orders refuse the change, the instalments
// released just before are linked again and the sale stays as it was.
TEST_P(Anulacion, LaAnulacionSueltaLosServiciosDeLaVentaEnSuTransaccion) {
  const qint32 id = venta("VentaRealizada");
  sql(QStringLiteral("INSERT INTO OrdenServicios (idVenta, DesdeVenta) VALUES (%1, 1)").arg(id));
  // Each insert takes the newest id of the table above it, which builds one chain: order, detail,
  // instalment.
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden) SELECT MAX(idOrden) FROM OrdenServicios"));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                     "ComisionGenerada) SELECT MAX(idOrdenServicioDetalle), 1, %1, 1 FROM OrdenServiciosDetalle")
          .arg(id));
  // Adds the orders and the instalments still tied to the sale: 1 + 1 = 2 while both are linked, 0
  // once both are released. A result of 1 would mean that half the work was left behind.
  const auto ligados = [&] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServicios WHERE idVenta = %1 AND DesdeVenta = 1").arg(id))
               .toInt() +
           valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idVenta = %1 AND "
                                "ComisionGenerada = 1")
                     .arg(id))
               .toInt();
  };
  // The trigger makes any update of an order fail. The two dialects raise an error differently,
  // hence one statement for SQLite and another for the other engine.
  if (motor() == MotorPrueba::SQLite)
    sql("CREATE TRIGGER OrdenesBloqueadas BEFORE UPDATE ON OrdenServicios BEGIN SELECT RAISE(ABORT, 'bloqueada'); "
        "END");
  else
    sql("CREATE TRIGGER OrdenesBloqueadas BEFORE UPDATE ON OrdenServicios FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
        "MESSAGE_TEXT = 'bloqueada'");
  guion.responder(vb::Yes);
  EXPECT_FALSE(anular());
  // Still 2: the instalment released before the orders failed is linked again by the rollback.
  EXPECT_EQ(ligados(), 2);
  EXPECT_EQ(anulado(id), 0);
  sql("DROP TRIGGER OrdenesBloqueadas");
  guion.responder(vb::Yes);
  ASSERT_TRUE(anular());
  EXPECT_EQ(ligados(), 0);
  // The instalment is kept with its sale set to null; releasing it doesn't delete it.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idVenta IS NULL")).toInt(), 1);
}

// ---- a sale its returns took back from
// A return of sale `id` in the state given ("" leaves it unvalidated).
qint32 DevolucionDe(QSqlDatabase conexion, qint32 id, const char* estado) {
  // Uses the connection it is given, so a second station can create the return inside its own
  // transaction. Any failed statement gives 0, which callers check for because no stored sale has
  // that id.
  QSqlQuery q(conexion);
  if (!q.exec(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, GranTotal, "
                             "idVentaAfectada) VALUES ('C1', 'DEF', 'DEF', 'DEF', -10, %1)")
                  .arg(id)) ||
      !q.exec(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")) || !q.next())
    return 0;
  const qint32 dev = q.value(0).toInt();
  // Here the state is a whole SET list, such as "VentaRealizada = 1, Anulado = 1", unlike in
  // venta(), which takes a single column name.
  if (*estado && !q.exec(QStringLiteral("UPDATE Ventas SET %1 WHERE idVenta = %2").arg(QLatin1String(estado)).arg(dev)))
    return 0;
  // One unit with a negative quantity, which cancels the sale's own line: 1 - 1 = 0 left to
  // return.
  if (!q.exec(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, 'A', %1, "
                             "-1)")
                  .arg(dev)))
    return 0;
  return dev;
}

// A realised return that stands keeps its sale from being annulled (its
// stock and its cash would come back twice): refused with the return named,
// before the annulment's question and with no other message, nothing
// written. A return annulled, one not validated, or a sale's own
// annulled mark do not count.
TEST_P(Anulacion, UnaVentaConDevolucionesVigentesNoSeAnula) {
  struct Caso {
    const char* nombre;
    const char* estado;
    bool rechaza;
  } casos[] = {
      {"devolución realizada", "VentaRealizada = 1", true},
      {"devolución con cobro adelantado", "CobroAdelantado = 1", true},
      {"devolución anulada", "VentaRealizada = 1, Anulado = 1", false},
      {"devolución en espera", "Borrador = 1", false},
      {"venta anulada que se nombra a sí misma", nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    *posteo = PosteoDePrueba{};
    existencia = 0;
    guion.limpiar();
    const qint32 id = venta("VentaRealizada");
    qint32 dev = 0;
    // A null state marks the one case that has no return at all, just another annulled sale.
    if (c.estado) {
      // Inserted after the controller read the sale, so the refusal has to come from a look at the
      // database and not from the header in memory.
      dev = DevolucionDe(db(), id, c.estado);
      ASSERT_GT(dev, 0);
    } else {
      // Another sale, annulled: it names itself and no other.
      const qint32 otra = venta("VentaRealizada");
      // The same mark an annulment leaves on its own row.
      sql(QStringLiteral("UPDATE Ventas SET Anulado = 1, idVentaAfectada = idVenta WHERE idVenta = %1").arg(otra));
      // venta() left the controller on the other sale, so it is moved back to the one under test.
      EncabezadoVenta e;
      e.idVenta = id;
      registro->Encabezado(e);
      ASSERT_TRUE(leer(*registro));
    }
    // Scripted in every case; where the return stands, the single message checked below shows that
    // the question was not reached.
    guion.responder(vb::Yes);
    const bool anulo = anular();
    EXPECT_EQ(anulo, !c.rechaza) << ultimoAviso().toStdString();
    EXPECT_EQ(anulado(id), c.rechaza ? 0 : 1);
    if (!c.rechaza) continue;
    // Refused before the question, and alone.
    ASSERT_EQ(guion.preguntas().size(), 1u);
    EXPECT_EQ(guion.preguntas()[0].texto,
              QString::fromUtf8("No se puede anular esta venta porque ya tiene devoluciones realizadas (venta %1): la "
                                "anulación devolvería otra vez la existencia y el dinero que ellas ya devolvieron. Si "
                                "algo queda por devolver, se devuelve con una devolución parcial.")
                  .arg(dev));
    // The ledger and the three step counters together show that the refusal came before any write.
    EXPECT_EQ(lineasAnuladas(id), 0);
    EXPECT_EQ(existencia, 0);
    EXPECT_EQ(posteo->caja, 0);
    EXPECT_EQ(posteo->cuenta, 0);
  }
}

// Two stations: a return another station posts while this one annuls. When
// the return holds the sale's row first, the annulment waits for it and
// then refuses; when the annulment holds it first, the return waits and
// then finds the sale annulled, with nothing left to return.
TEST_P(Anulacion, UnaDevolucionDeOtraEstacionYLaAnulacionSeExcluyen) {
  MensajesDeDosEstaciones mensajes;
  ServicioMensajes::establecer(&mensajes);
  // The return first.
  const qint32 id = venta("VentaRealizada");
  {
    QSemaphore bloqueada;
    std::atomic<qint32> dev{0};
    EstacionEnHilo estacionB;
    estacionB.Lanzar(base(), [&](clsDB& dbB) {
      ASSERT_TRUE(dbB.vBeginTrans());
      // Inside this transaction, the reading takes hold of the sale's row, and the station keeps
      // it until it commits.
      EXPECT_TRUE(RestoDevolucionVenta(dbB).Resto(id, 0, true).has_value());
      dev = DevolucionDe(dbB.Conexion(), id, "VentaRealizada = 1");
      // Signals with the return written but not yet committed, so the annulment meets the row
      // while it is still held.
      bloqueada.release();
      // Keeps the row long enough for the annulment to arrive and wait; it must then see the
      // committed return.
      QThread::msleep(300);
      EXPECT_TRUE(dbB.vCommitTrans(true));
    });
    // Forces the order of this half: the annulment can't start until the return is in place.
    bloqueada.acquire();
    guion.responder(vb::Yes);
    EXPECT_FALSE(anular());
    estacionB.Esperar();
    // Proves that the return was stored, so the refusal above has a real cause.
    ASSERT_GT(dev.load(), 0);
    EXPECT_EQ(anulado(id), 0);
    EXPECT_EQ(lineasAnuladas(id), 0);
    EXPECT_EQ(posteo->caja, 0);
    const auto t = mensajes.textos();
    // Searches the texts of both stations by their beginning, because the full message goes on
    // with the return's number.
    EXPECT_NE(std::find_if(t.begin(), t.end(),
                           [](const QString& x) {
                             return x.startsWith(QStringLiteral("No se puede anular esta venta porque ya tiene "
                                                                "devoluciones realizadas"));
                           }),
              t.end());
  }
  // The annulment first: the other station's return is refused.
  const qint32 otra = venta("VentaRealizada");
  QString motivoB;
  // Starts as true so that the false expected at the end must have been written by the second
  // station.
  std::atomic<bool> cabeB{true};
  EstacionEnHilo estacionB;
  auto existenciaA = registro->DevolverExistenciaAnulada;
  registro->DevolverExistenciaAnulada = [&](clsDB& d, const EncabezadoVenta& e, clsRenglonFactura& r) {
    QSemaphore lista;
    estacionB.Lanzar(base(), [&](clsDB& dbB) {
      // Signals before anything that could fail, since a failed assertion leaves the lambda and
      // would otherwise keep the annulment waiting for good.
      lista.release();
      ASSERT_TRUE(dbB.vBeginTrans());
      LineaVenta l;
      l.idItem = QStringLiteral("A");
      // The lines of a return carry negative quantities: -1 asks for the single unit that was
      // sold.
      l.Cant = Monto(-1);
      // Waits on the sale's row until the annulment commits, and then answers from what that left:
      // the sale annulled, with the reason in motivoB.
      cabeB = RestoDevolucionVenta(dbB).Cabe(otra, {l}, 0, true, motivoB);
      // This station just asks whether the return fits and stores nothing, so its transaction is
      // rolled back whatever the answer.
      dbB.vRollBackTrans();
    });
    lista.acquire();
    QThread::msleep(300);
    return existenciaA(d, e, r);
  };
  guion.responder(vb::Yes);
  EXPECT_TRUE(anular());
  estacionB.Esperar();
  ServicioMensajes::establecer(&guion);
  EXPECT_EQ(anulado(otra), 1);
  EXPECT_FALSE(cabeB.load());
  EXPECT_TRUE(motivoB.endsWith(QString::fromUtf8("está anulada: no se puede devolver."))) << motivoB.toStdString();
}

// Needed for the TEST_P bodies above to run. The tests below use TEST_F because their controller
// is built without a database.
VELMORA_EN_CADA_MOTOR(Anulacion);

// The return and the clone work on the controller's document alone.
class PreparacionVenta : public ::testing::Test {
 protected:
  // Also called by the tests themselves at the start of each case, so it must rebuild every piece
  // of state they change: the controller, its lines and the payments.
  void SetUp() override {
    registro = std::make_unique<clsRegistroVenta>(std::make_shared<EntornoDePrueba>());
    EncabezadoVenta e;
    e.idVenta = 12;
    e.VentaRealizada = true;
    e.idCliente = QStringLiteral("C1");
    e.DescripcionCliente = QStringLiteral("UNO");
    e.GranTotal = M("20");
    e.Documentos[EncabezadoVenta::DocFactura].Existe = true;
    registro->Encabezado(e);
    clsRenglonFactura& r = registro->Renglones();
    for (const char* item : {"A", "B"}) {
      LineaVenta l;
      l.idItem = QString::fromLatin1(item);
      l.Cant = M("2");
      l.PrecioUnitario = M("5");
      l.idDeposito = QStringLiteral("DEF");
      // Each line comes to 2 x 5 = 10, and the two together to the header's 20.
      l.CalcularTotales();
      bool condensar = false;
      r.AgregarLinea(l, condensar);
    }
    r.LineaEditable(2).RenglonProtegido = true;
    // The second line stays in the list but counts as removed, so Renglones() still gives 2 while
    // a return or a clone must carry over just the first.
    r.MarcarQuitado(2, "U", "E", {});
    pagos.LimpiarTodo();
    // One blank payment, enough to tell whether an operation cleared the list or left it alone.
    pagos.AgregarLinea(LineaFormaDePago{});
  }
  std::unique_ptr<clsRegistroVenta> registro;
  MensajesGuionados guion;
  PagosVenta pagos;
};

TEST_F(PreparacionVenta, DevolucionDeLaVentaConSuDescuento) {
  registro->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QStringLiteral("DEV"); };
  // The sale's payment details, stored as its notes.
  EncabezadoVenta v = registro->Encabezado();
  // Notes and payment details start out equal, the situation in which the notes are merely a copy
  // of the payments and should not follow into the return.
  v.Notas = QStringLiteral("EFECTIVO 20");
  v.DetallesPago = v.Notas;
  v.DescripcionModoPago = QStringLiteral("Contado");
  registro->Encabezado(v);
  bool agregar = false, pd = false;
  Monto descuento = M("5");
  ASSERT_TRUE(registro->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
  EXPECT_TRUE(guion.preguntas().empty());
  EXPECT_TRUE(agregar);
  EXPECT_TRUE(pd);
  // The discount changes sign in the caller's variable too, so that it reduces the refund: 5
  // becomes -5.
  EXPECT_EQ(descuento, M("-5"));
  EXPECT_TRUE(pagos.Lineas().empty());
  const EncabezadoVenta e = registro->Encabezado();
  // The document is now a new one, not yet stored, tied to sale 12 only through idVentaAfectada.
  EXPECT_EQ(e.idVenta, 0);
  EXPECT_EQ(e.idVentaAfectada, 12);
  EXPECT_FALSE(e.VentaRealizada);
  EXPECT_FALSE(e.Documentos[EncabezadoVenta::DocFactura].Existe);
  // The return records its own refund, not the sale's payments.
  EXPECT_TRUE(e.Notas.isEmpty());
  EXPECT_TRUE(e.DetallesPago.isEmpty());
  EXPECT_TRUE(e.DescripcionModoPago.isEmpty());
  EXPECT_EQ(registro->DescuentoGlobal(), M("-5"));
  const clsRenglonFactura& r = registro->Renglones();
  // One line and not two, because the removed one is left out.
  ASSERT_EQ(r.Renglones(), 1);
  EXPECT_EQ(r.Linea(1).Cant, M("-2"));
  EXPECT_EQ(r.Linea(1).idDeposito, "DEV");
  // -2 x 5 = -10: the quantity changes sign and the price does not.
  EXPECT_EQ(r.TotalImporte(true), M("-10"));
}

TEST_F(PreparacionVenta, DevolucionRechazadaNoTocaLaVenta) {
  // Each case alters the prepared sale so that a different check refuses it. The first leaves it
  // as it is and enters with the flag true, the one case where the question is expected and
  // answered No.
  struct Caso {
    const char* nombre;
    std::function<void(clsRegistroVenta&)> preparar;
    bool pd;
    const char* aviso;
  } casos[] = {
      {"el usuario no la quiere", [](clsRegistroVenta&) {}, true,
       "¿Desea realizar una devolución a partir de esta venta?"},
      {"devolucion de una devolucion",
       [](clsRegistroVenta& r) {
         EncabezadoVenta e = r.Encabezado();
         // A negative total is what makes this document a return.
         e.GranTotal = M("-20");
         r.Encabezado(e);
       },
       false, "Solo se puede reversar una devolución con una venta"},
      {"renglon con seriales sin el registro",
       [](clsRegistroVenta& r) { r.Renglones().LineaEditable(1).RequiereSeriales = true; }, false,
       "El registro de seriales no está disponible en esta instalación."},
      {"venta anulada",
       [](clsRegistroVenta& r) {
         EncabezadoVenta e = r.Encabezado();
         e.Anulado = true;
         r.Encabezado(e);
       },
       false, ""},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    SetUp();
    guion.limpiar();
    c.preparar(*registro);
    guion.responder(vb::No);
    bool agregar = false, pd = c.pd;
    Monto descuento = M("5");
    EXPECT_FALSE(registro->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
    // An empty text stands for a refusal without any message, as for the annulled sale.
    if (*c.aviso) {
      ASSERT_FALSE(guion.preguntas().empty());
      EXPECT_EQ(guion.ultima().texto, QString::fromUtf8(c.aviso));
    } else {
      EXPECT_TRUE(guion.preguntas().empty());
    }
    EXPECT_FALSE(agregar);
    // The outputs and the document must both be as before: the discount keeps its sign, the two
    // lines are still there with their quantity, and the payment is not cleared.
    EXPECT_EQ(descuento, M("5"));
    EXPECT_EQ(registro->Encabezado().idVenta, 12);
    EXPECT_EQ(registro->Renglones().Renglones(), 2);
    EXPECT_EQ(registro->Renglones().Linea(1).Cant, M("2"));
    EXPECT_EQ(pagos.Renglones(), 1);
  }
}

TEST_F(PreparacionVenta, ClonSegunLaRespuesta) {
  struct Caso {
    int respuesta;
    bool resultado;
    const char* cliente;
  } casos[] = {{vb::Yes, true, "C1"}, {vb::No, true, "DEF"}, {vb::Cancel, false, "C1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    SetUp();
    EncabezadoVenta e = registro->Encabezado();
    // The source is annulled on purpose: this doesn't prevent a clone, and the mark must not pass
    // to the new sale.
    e.Anulado = true;
    registro->Encabezado(e);
    guion.responder(c.respuesta);
    bool agregar = false;
    EXPECT_EQ(registro->VentanaPrepararClonar(agregar, pagos), c.resultado);
    EXPECT_EQ(guion.ultima().texto, QString::fromUtf8("¿Desea dejar al mismo cliente UNO?"));
    EXPECT_EQ(guion.ultima().titulo, "Clonar Venta");
    EXPECT_EQ(registro->Encabezado().idCliente, QString::fromLatin1(c.cliente));
    EXPECT_EQ(agregar, c.resultado);
    if (!c.resultado) {
      EXPECT_EQ(registro->Encabezado().idVenta, 12);
      EXPECT_EQ(registro->Renglones().Renglones(), 2);
      continue;
    }
    const EncabezadoVenta n = registro->Encabezado();
    EXPECT_EQ(n.idVenta, 0);
    // Unlike a return, a clone keeps no link to the sale it came from.
    EXPECT_EQ(n.idVentaAfectada, 0);
    EXPECT_FALSE(n.VentaRealizada);
    EXPECT_FALSE(n.Anulado);
    EXPECT_FALSE(n.Documentos[EncabezadoVenta::DocFactura].Existe);
    if (c.respuesta == vb::No) {
      EXPECT_EQ(n.DescripcionCliente, "CONSUMIDOR FINAL");
    }
    // The removed line is not revived.
    ASSERT_EQ(registro->Renglones().Renglones(), 1);
    EXPECT_EQ(registro->Renglones().Linea(1).idItem, "A");
    EXPECT_TRUE(pagos.Lineas().empty());
  }
  // A window composing a sale clones nothing.
  bool agregar = true;
  guion.limpiar();
  // The last case was cancelled, so sale 12 is still loaded; what refuses here is agregar coming
  // in as true, and it does so without asking.
  EXPECT_FALSE(registro->VentanaPrepararClonar(agregar, pagos));
  EXPECT_TRUE(guion.preguntas().empty());
}

}  // namespace
