// Native label printing of 500 copies of one item label: the definitions
// read, the layer's barcode looked up, the template loaded, the 500 rows
// written in one transaction by prepared inserts of ten rows, read back, composed
// by the text printer and sent to a print server that drops the bytes, and
// the run's rows removed; against its baseline: the same 500 rows of the
// same 32 values written by one prepared insert per copy in one
// transaction, and removed. Both engines, the database from the shipped
// scripts. Goal: the printing within 1.3 times the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "../support/HogarDeBanco.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/SpoolerNuloDeBanco.h"
#include "labels/ImpresionNativaEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "support/BancoDosMotores.h"

namespace {

// Shared by both measures: it is the Repetir of the queued label and the loop bound of the
// baseline, so the two sides write the same number of rows.
constexpr int kCopias = 500;

// A failed statement ends the whole run through Abortar, so no measure starts on a half-filled
// item.
void ejecutar(clsDB& db, const char* sql) {
  if (!db.EjecutarSQL(QString::fromUtf8(sql))) BancoDosMotores::Abortar("filling the item", db);
}

// Parents go in before children: inventory, unit and item, then their pairings, then the layer.
// The codes INV, LAPIZ, UND and C1 must match those in etiqueta() and in the company's Inventario,
// and the layer's barcode 7591111 is the literal the baseline passes to Valores.
void llenar(clsDB& db) {
  for (const char* s : {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV', 'I')",
                        "INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'U')",
                        "INSERT INTO Items (idItem, Descripcion) VALUES ('LAPIZ', 'Lapiz')",
                        "INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('LAPIZ', 'UND')",
                        "INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV', 'LAPIZ', 'UND')",
                        "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaBarcode) "
                        "VALUES ('INV', 'LAPIZ', 'UND', 'C1', '7591111')"})
    ejecutar(db, s);
}

typeEtiquetasAImprimir etiqueta() {
  typeEtiquetasAImprimir e;
  e.idItem = QStringLiteral("LAPIZ");
  e.idUnidad = QStringLiteral("UND");
  e.idCapa = QStringLiteral("C1");
  e.Descripcion = QStringLiteral("Lapiz de grafito numero 2");
  e.idMarca = QStringLiteral("MRC");
  // The amounts agree with each other: 100 at a rate of 0.12 gives a tax of 12 and a price of 112.
  // Each goes in as a number here and again as ready text in the field whose name ends in C.
  e.PrecioSinImpuesto = *Monto::leerInvariante(u"100");
  e.Impuesto = *Monto::leerInvariante(u"12");
  e.AlicuotaImpuesto = *Monto::leerInvariante(u"0.12");
  e.PrecioConImpuesto = *Monto::leerInvariante(u"112");
  e.PrecioSinImpuestoC = QStringLiteral("Bs. 100,00");
  e.PrecioConImpuestoC = QStringLiteral("Bs. 112,00");
  e.ImpuestoC = QStringLiteral("Bs. 12,00");
  e.AlicuotaImpuestoC = QStringLiteral("IVA 12%");
  e.TituloImpuesto = QStringLiteral("I.V.A.");
  e.Repetir = kCopias;
  // Matches the id of the one definition that CarpetaEtiquetas writes to EtiquetasN.dat; change
  // both together.
  e.Formato = 1;
  return e;
}

// The data folder of the engine, with one native definition and its
// EPL-like template.
class CarpetaEtiquetas {
 public:
  // The template comes first because the definition file embeds its full path, so plantilla_ has
  // to be set before the second write.
  CarpetaEtiquetas() {
    const QString plantillas = dir_.filePath(QStringLiteral("PlantillasImpresion/Etiquetas"));
    // QFile creates no folders: without this step the first escribir could not open its file and
    // would abort.
    QDir().mkpath(plantillas);
    plantilla_ = plantillas + QStringLiteral("/epl.txt");
    escribir(plantilla_,
             "<enc_i></enc_i><enc_p></enc_p><pie_p></pie_p><detalle>N<br>A10,10,0,3,1,1,N,\"<ct cpoDESCRIPCION 30>\""
             "<br>B10,40,0,1,2,4,60,N,\"<ct cpoBARCODE 20>\"<br>A10,110,0,4,1,1,N,\"<ct cpoPRECIOCONIMPUESTOC 14>\""
             "<br>P1<br></detalle><pie_i></pie_i>");
    escribir(dir_.filePath(QStringLiteral("EtiquetasN.dat")),
             "<?xml version=\"1.0\"?>\n<ETIQUETAS version=\"1.0\" cantidad=\"1\"><definicion_etiqueta id=\"1\" "
             "Nombre=\"EPL\" Lenguaje=\"EPL2\" Descripcion=\"\" Activo=\"1\" Ancho=\"\" Alto=\"\" UbicacionArchivo=\"" +
                 plantilla_.toUtf8() + "\" Emulacion=\"1\" Impresora=\"Zebra\"/></ETIQUETAS>\n");
  }
  QString ruta() const { return dir_.path(); }

 private:
  // f closes and flushes when it leaves scope, so both files are complete once the constructor
  // returns.
  static void escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(contenido);
  }
  // Deletes the folder when it is destroyed, so the object has to outlive the engine that reads
  // from ruta(); impresionNativa declares it first for that reason to hold.
  QTemporaryDir dir_;
  QString plantilla_;
};

void impresionNativa(benchmark::State& state, clsDB* db) {
  CarpetaEtiquetas carpeta;
  AplicacionReportesDePrueba app{db};
  app.Compania_().Inventario = QStringLiteral("INV");
  app.Compania_().Nombre = QStringLiteral("Comercial Sumo");
  clsEtiquetas motor(&app, carpeta.ruta());
  // Queued once, before the timing starts; each iteration prints from this same engine and queue.
  motor.Cola_AgregarEtiqueta(etiqueta());
  // Kept here as well as handed to the printer, so that its byte count can be read after the loop.
  // Its name is the Impresora of the definition.
  auto spooler = std::make_shared<SpoolerNuloDeBanco>(QStringLiteral("Zebra"));
  ImpresionNativaEtiquetas nativa(spooler);
  for (auto _ : state)
    if (!nativa.ImprimirModoNativo(motor)) state.SkipWithError("the labels were not printed");
  // The spooler adds up the bytes of all iterations, so the division gives the size of one print
  // of 500 labels.
  state.counters["bytes"] = static_cast<double>(spooler->bytes) / static_cast<double>(state.iterations());
}

void insercionPorCopia(benchmark::State& state, clsDB* db) {
  const typeEtiquetasAImprimir e = etiqueta();
  // A fixed id is enough because each iteration deletes its own rows at the end, leaving the table
  // as the next one expects it.
  const QString instancia = QStringLiteral("{00000000-0000-0000-0000-0000000000B1}");
  const QDateTime fecha = QDateTime::currentDateTime();
  for (auto _ : state) {
    if (!db->vBeginTrans()) state.SkipWithError("BEGIN");
    // The statement and its values come from ImpresionNativaEtiquetas itself, so a column added
    // there reaches the baseline too. Preparing inside the loop makes the preparation part of the
    // measured time.
    const auto insertar = db->Preparar(ImpresionNativaEtiquetas::SentenciaInsercion(), false);
    for (int r = 1; r <= kCopias; ++r)
      if (!insertar->Ejecutar(ImpresionNativaEtiquetas::Valores(e, QStringLiteral("7591111"),
                                                                QStringLiteral("Comercial Sumo"), QString(), fecha,
                                                                instancia, r)))
        state.SkipWithError("INSERT");
    if (!db->vCommitTrans(false)) state.SkipWithError("COMMIT");
    // Runs after the commit, outside that transaction, and still inside the timed loop, since the
    // printing also pays for removing its rows.
    if (!db->EjecutarSQLParam(QStringLiteral("DELETE FROM RptTemporal_Etiquetas WHERE idInstancia = ?"), nullptr,
                              {instancia}))
      state.SkipWithError("DELETE");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const HogarDeBanco hogar;
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys the databases' object before Shutdown and while the
    // QCoreApplication is still alive.
    BancoDosMotores bases("bench_EtiquetasNativas", llenar);
    bases.Registrar("BM_InsercionPorCopia500", insercionPorCopia, benchmark::kMillisecond);
    bases.Registrar("BM_ImpresionNativa500", impresionNativa, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
