// An answer of 5,000 item rows (text, number, money and bit columns; half
// of them already in the table), applied on SQLite and on MariaDB by the
// exchange client's own answer processing (one transaction, each row found
// by its key and written back by it), against its natural baseline: the
// same rows written by hand-written bound upserts (an update by key, an
// insert when it changed nothing) in one transaction. Goal: within 2 times
// the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ManejadoresRespuestaCliente.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kFilas = 5000;
const QString kAccion = QStringLiteral("Recibir Items del Punto Líder");

// Five padded digits: 42 gives R00042. The filling, the answer and the baseline all take their
// keys from here, so they meet on the same rows.
QString codigo(int i) { return QStringLiteral("R%1").arg(i, 5, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  // Stores the 2,500 even codes, R00000 to R04998. The odd ones are missing, so a first pass over
  // the table has both updates and inserts to do.
  BancoDosMotores::InsertarEnBloques(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                                     QStringLiteral("(?, ?)"), kFilas / 2, [](int i) {
                                       return QVariantList{codigo(2 * i), QStringLiteral("ANTES")};
                                     });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);
}

const QByteArray& respuesta() {
  // Built on the first call and kept, so both engines are given the same bytes.
  static const QByteArray r = [] {
    QString s = QStringLiteral("<?xml version=\"1.0\"?><reportevelmora><meta><respuesta>1</respuesta><tipo>13</tipo>"
                               "<Major>0</Major><Minor>0</Minor><Revision>0</Revision><Ruta>r</Ruta><Servidor>s"
                               "</Servidor><MD5Hash>h</MD5Hash></meta><predata>");
    for (int i = 0; i < kFilas; ++i)
      s += QStringLiteral("<Items><idItem t=\"nvarchar\">%1</idItem><Descripcion t=\"nvarchar\">ITEM %2</Descripcion>"
                          "<TipoItem t=\"int\">0</TipoItem><Contenido t=\"money\">1.5</Contenido>"
                          "<Activo t=\"bit\">true</Activo></Items>")
               .arg(codigo(i))
               .arg(i);
    return (s + QStringLiteral("</predata></reportevelmora>")).toUtf8();
  }();
  return r;
}

void programa(benchmark::State& state, clsDB* db) {
  // Succeeds only when the call does and the count it fills in reaches kFilas, so a partial load
  // fails the benchmark. The && matters: cantidad is compared after the call has set it.
  ManejadoresRespuestaCliente::Registrar(kAccion, [](SincronizacionXML& r) {
    qint32 cantidad = 0;
    return r.Entorno().PrecargarDatosIniciales(r, false, cantidad, false) && cantidad == kFilas;
  });
  ContextoConexionVWEB contexto;
  contexto.compania = contexto.sede = QStringLiteral("DEF");
  DocumentoRespuesta documento;
  // Loaded once, before the loop, so reading the XML is not measured. Each request below borrows
  // this document by pointer, so it has to outlive the passes.
  if (!documento.Cargar(respuesta())) {
    state.SkipWithError("the answer does not load");
    return;
  }
  for (auto _ : state) {
    // A new processor and request for each pass; building them is inside the measured time.
    ProcesadorRespuestaCliente procesador(*db, contexto);
    SolicitudRespuestaVWEB solicitud;
    solicitud.respuesta = &documento;
    solicitud.compania = solicitud.sede = QStringLiteral("DEF");
    solicitud.servidor = QStringLiteral("nube.prueba");
    solicitud.puerto = 443;
    if (!procesador.Procesar(solicitud).resultadoTransaccion) {
      state.SkipWithError("the answer was not applied");
      return;
    }
  }
  ManejadoresRespuestaCliente::Quitar(kAccion);
}

void base(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    if (!db->vBeginTrans()) {
      state.SkipWithError("no transaction");
      return;
    }
    // Both statements are built again in each pass, inside the transaction and the timed loop.
    clsSentenciaPreparada actualizar(*db, QStringLiteral("UPDATE Items SET Descripcion = ?, TipoItem = ?, Contenido "
                                                         "= ?, Activo = ? WHERE idItem = ?"));
    clsSentenciaPreparada insertar(*db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, Contenido, "
                                                       "Activo) VALUES (?, ?, ?, ?, ?)"));
    bool ok = true;
    for (int i = 0; i < kFilas && ok; ++i) {
      const QString c = codigo(i);
      const QString d = QStringLiteral("ITEM %1").arg(i);
      // On the freshly filled table, R00002 exists, so the update reports 1 row and the insert is
      // skipped; R00001 does not, so 0 rows lead to the insert. The key is bound last in the
      // update but first in the insert.
      qint32 filas = 0;
      ok = actualizar.Ejecutar({d, 0, QStringLiteral("1.5000"), 1, c}, &filas);
      if (ok && filas == 0) ok = insertar.Ejecutar({c, d, 0, QStringLiteral("1.5000"), 1});
    }
    // A failed row skips the commit. The rollback repeats until the level is 0, so no nested
    // transaction is left open on a database object that belongs to the caller.
    if (!ok || !db->vCommitTrans()) {
      while (db->NivelTransaccion() > 0) db->vRollBackTrans();
      state.SkipWithError("an upsert failed");
      return;
    }
  }
}

// Asks for at least two seconds of passes. The unnamed flag is ignored, so each registration gets
// the same setting.
void ajustes(benchmark::internal::Benchmark* b, bool) { b->MinTime(2.0); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys this object, and what it holds, before Shutdown() is called.
    BancoDosMotores bases("bench_AplicacionRegistros", llenar);
    bases.Registrar("BM_UpsertsEnlazados", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_AplicacionRegistros", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
