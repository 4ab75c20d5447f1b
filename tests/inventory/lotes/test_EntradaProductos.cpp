// The scanner window's work on each engine: which reads are stored, what
// the events list says, the closing by button and on the 501st read, the
// editing right, and the batches a window left open.
#include <gtest/gtest.h>

#include "PruebaLotes.h"
#include "fichas/CodigoItemResuelto.h"
#include "mercancia/EntradaProductos.h"
#include "IdentificadoresReales.h"

namespace {

// Feeds codes to a scanning session as the window would and compares three outcomes: the stored
// batch and its reads, the list the session keeps in memory, and the event lines it reports. The
// session gets its clocks, rights, beeper and barcode lookup from the fixture, so times and
// permissions are fixed by the test. A batch is opened by the first read that can be stored and
// stays open until it is closed by command, by its 501st read or from another station. Events and
// beeps gather in the fixture, which has to outlive the session.
class EntradaProductosDB : public PruebaLotes {
 protected:
  std::unique_ptr<EntradaProductos> sesion(bool lecturas = true, const QString& estacion = reales::Estacion(1)) {
    EntradaProductos::Entorno e;
    e.db = &db_;
    e.inventario = QStringLiteral("DEF");
    e.idEstacion = estacion;
    // The two clocks differ by a minute and five seconds so that they can be told apart: event
    // lines carry 10:31:05, the local one.
    e.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.ahoraLocal = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 31, 5)); };
    // The right to open the window is granted in both cases, and the flag governs any other right.
    // A session made with false can therefore be opened but may not store reads.
    e.permiso = [lecturas](qint32 p) { return p == EntradaProductos::kPermisoVentana || lecturas; };
    e.pitar = [this] { ++pitidos_; };
    // A barcode: 7701 stands for A.
    e.resolver = [](CodigoItemResuelto& r) {
      // Other codes are left as they came and not marked as found; the session still looks them up
      // as item codes, which is how a plain "A" gets stored.
      if (r.Codigo == QStringLiteral("7701")) {
        r.Codigo = QStringLiteral("A");
        r.Encontrado = true;
      }
    };
    return std::make_unique<EntradaProductos>(e, [this](const QString& l) { sucesos_ << l; });
  }
  int pitidos_ = 0;
  QStringList sucesos_;
};

struct CasoLectura {
  const char* codigo;
  bool guardada;
  const char* item;      // as stored
  const char* suceso;    // the last event line, without date
  bool pita;
};

// Codes are trimmed and put in upper case before the lookup: "  b " is stored as B, and "x" is
// reported as Item X. An inactive or hidden item is answered just like one that does not exist.
TEST_P(EntradaProductosDB, CadaLecturaSeGuardaOSeInforma) {
  const CasoLectura casos[] = {
      {"A", true, "A", "Nuevo Lote de Ingreso: 1", false},
      {"  b ", true, "B", "Nuevo Lote de Ingreso: 1", false},
      {"7701", true, "A", "Nuevo Lote de Ingreso: 1", false},
      {"", false, nullptr, "ERROR -- 14/03/2026 10:31:05 -- Se introdujo un código en blanco", false},
      {"   ", false, nullptr, "ERROR -- 14/03/2026 10:31:05 -- Se introdujo un código en blanco", false},
      {"H", false, nullptr, "ERROR -- 14/03/2026 10:31:05 -- No se encontro Item H", true},
      {"x", false, nullptr, "ERROR -- 14/03/2026 10:31:05 -- No se encontro Item X", true},
      {"NOEXISTE", false, nullptr, "ERROR -- 14/03/2026 10:31:05 -- No se encontro Item NOEXISTE", true},
  };
  for (const CasoLectura& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Both tables, the events and the beeps are cleared for each case, and a new session starts
    // with no batch open, so the counts of 1 and 0 belong to that one read.
    sql(QStringLiteral("DELETE FROM IngresoProductos_Detalle"));
    sql(QStringLiteral("DELETE FROM IngresoProductos"));
    sucesos_.clear();
    pitidos_ = 0;
    auto s = sesion();
    EXPECT_EQ(s->ProcesarCodigoLeido(QString::fromLatin1(c.codigo)), c.guardada);
    // Only a code that matches no usable item beeps; a blank read is reported in silence.
    EXPECT_EQ(pitidos_, c.pita ? 1 : 0);
    ASSERT_FALSE(sucesos_.isEmpty());
    if (c.guardada) {
      EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 1);
      EXPECT_EQ(valor(QStringLiteral("SELECT idItem FROM IngresoProductos_Detalle")), QString::fromLatin1(c.item));
      // The number is taken from the session, because deleting the earlier batches need not make
      // the numbering start at 1 again.
      EXPECT_EQ(sucesos_.last(), QStringLiteral("14/03/2026 10:31:05 -- Nuevo Lote de Ingreso: ") +
                                     QString::number(s->Lote()));
      ASSERT_EQ(s->Lecturas().size(), 1);
      EXPECT_EQ(s->Lecturas()[0].Descripcion, QStringLiteral("ITEM ") + QString::fromLatin1(c.item));
      EXPECT_EQ(s->TextoTotales(),
                QStringLiteral("Productos Escaneados: 1. Lote número: %1.").arg(s->Lote()));
    } else {
      // A read that is not stored opens no batch.
      EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 0);
      EXPECT_EQ(sucesos_.last(), QString::fromUtf8(c.suceso));
      EXPECT_TRUE(s->Lecturas().isEmpty());
    }
  }
}

TEST_P(EntradaProductosDB, GuardarLoteCierraYLaSiguienteLecturaAbreOtro) {
  auto s = sesion();
  EXPECT_TRUE(s->CerrarLoteIngreso());  // nothing open: nothing happens
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 0);
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("K")));
  const qint32 primero = s->Lote();
  EXPECT_TRUE(s->CerrarLoteIngreso());
  EXPECT_EQ(s->Lote(), 0);
  // Closing turns counting off, leaves the batch valid and undelivered, and records its 2 reads.
  EXPECT_EQ(estado(primero), QStringLiteral("001/2"));
  EXPECT_EQ(sucesos_.last(), QStringLiteral("14/03/2026 10:31:05 -- Lote %1 guardado.").arg(primero));
  // The closed batch stays on the list until the next read.
  EXPECT_EQ(s->Lecturas().size(), 2);
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("B")));
  EXPECT_NE(s->Lote(), primero);
  EXPECT_EQ(s->Lecturas().size(), 1);
  EXPECT_EQ(lecturas(s->Lote()), 1);
}

TEST_P(EntradaProductosDB, LaLectura501GuardaYCierraElLote) {
  auto s = sesion();
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  const qint32 id = s->Lote();
  // After 500 reads the batch is still being counted, and its stored number of reads stays 0 until
  // it is closed.
  EXPECT_EQ(estado(id), QStringLiteral("101/0"));
  // This read is stored first and closes the batch afterwards, so it belongs to the old batch: 501
  // reads are recorded and no batch is open.
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("B")));
  EXPECT_EQ(s->Lote(), 0);
  EXPECT_EQ(estado(id), QStringLiteral("001/501"));
  EXPECT_EQ(s->Lecturas().size(), 501);
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  EXPECT_EQ(s->Lecturas().size(), 1);
  EXPECT_EQ(lecturas(s->Lote()), 1);
}

// Storing reads is the card's editing right (26127): without it a read is
// refused, whichever way it came.
TEST_P(EntradaProductosDB, SinDerechoDeEdicionNoSeGuardaNada) {
  auto s = sesion(false);
  EXPECT_TRUE(s->PermisoOK());
  // The window may be opened but not used for editing, and the refusal is made before a batch is
  // created, so both tables stay empty.
  EXPECT_FALSE(s->PermitirEdicion());
  EXPECT_FALSE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoProductos_Detalle")), 0);
  EXPECT_EQ(sucesos_.last(), QStringLiteral("ERROR -- 14/03/2026 10:31:05 -- No tiene permiso para realizar esta función"));
}

TEST_P(EntradaProductosDB, UnLoteCerradoDesdeOtraEstacionNoPierdeLaLectura) {
  auto s = sesion();
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  const qint32 primero = s->Lote();
  LotesIngresoProductos otra(db_, QStringLiteral("DEF"), reales::Estacion(2));
  // Closes the batch behind the session's back, which still holds its number as the open one.
  ASSERT_EQ(otra.CerrarLote(primero), LotesIngresoProductos::Cierre::Cerrado);
  // The read finds its batch closed, so the session reports that, opens another batch and stores B
  // there; the first one keeps its single read.
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("B")));
  EXPECT_NE(s->Lote(), primero);
  EXPECT_EQ(lecturas(primero), 1);
  EXPECT_EQ(lecturas(s->Lote()), 1);
  EXPECT_TRUE(sucesos_.contains(
      QStringLiteral("ERROR -- 14/03/2026 10:31:05 -- Lote %1 cerrado desde otra estación.").arg(primero)));
}

TEST_P(EntradaProductosDB, LotesVaradosDeEstaEstacion) {
  // Left in counting, as a window that ended without closing its batch would leave it.
  const qint32 varado = lote({QStringLiteral("A"), QStringLiteral("B")}, true);
  const qint32 otraEstacion = lote({QStringLiteral("A")}, true, QStringLiteral("DEF"), reales::Estacion(2));
  auto s = sesion();
  ASSERT_TRUE(s->ProcesarCodigoLeido(QStringLiteral("A")));
  const auto varados = s->LotesVarados();
  // Of three open batches only one is listed: the session's own current batch is left out, and so
  // is the one from the other station.
  ASSERT_EQ(varados.size(), 1);
  EXPECT_EQ(varados[0].id, varado);
  EXPECT_TRUE(s->CerrarLoteVarado(varado));
  EXPECT_EQ(estado(varado), QStringLiteral("001/2"));
  // A second attempt is refused because the batch is no longer being counted.
  EXPECT_FALSE(s->CerrarLoteVarado(varado));
  // The batch the session is filling cannot be closed this way; CerrarLoteIngreso is the call for
  // that.
  EXPECT_FALSE(s->CerrarLoteVarado(s->Lote()));
  EXPECT_EQ(estado(otraEstacion), QStringLiteral("101/0"));
  EXPECT_TRUE(s->LotesVarados().isEmpty());
}

VELMORA_EN_CADA_MOTOR(EntradaProductosDB);

}  // namespace
