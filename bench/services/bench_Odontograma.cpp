// The dental chart, on SQLite and on MariaDB with the database of the
// shipped scripts: a version of 52 teeth with 312 marked sections.
//  - Load: the chart window showing the version (its one join query, the
//    teeth, the list and the caption) and painting the chart, against the
//    floor of the bare join query read through plus the same painting.
//  - Save: AlmacenOdontograma::Guardar into the version (header with its
//    picture, removal and the sections), against the floor of one DELETE
//    and the prepared INSERTs in one transaction.
// Goal: each within 1.5 times its floor on each engine. The window's whole
// save (picture taken and encoded) is a reference figure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>

#include <memory>

#include "InsercionEnBloque.h"
#include "clinica/AlmacenOdontograma.h"
#include "clinica/PiezaDental.h"
#include "clinica/ui/AreaOdontograma.h"
#include "clinica/ui/Diente.h"
#include "clinica/ui/EntornoOdontograma.h"
#include "clinica/ui/frmOdontograma.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace {

// llenar gives the sections this number without reading back the id of the chart it has just
// inserted, so it relies on that chart being the first one in the table.
constexpr qint32 kVersion = 1;
// 52 teeth by 6 sections. The floors check against it, so a change in what llenar inserts has to
// be carried over here.
constexpr int kPiezas = 312;

// The states are dealt out by (tooth + section) % 6. Tooth 16 gets Endodoncia in section 0 (16 % 6
// = 4) and Sellado in section 4 (20 % 6 = 2), and six sections in a row give a tooth each state
// once.
const char* const kEstados[] = {"Cariado", "Obturado", "Sellado", "Fracturado", "Endodoncia", "Corona"};

// The states and the chart are inserted before the sections that refer to them, and the customer
// and the patient before the chart.
void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                                "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, "
                                "EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('CLI1', 1, "
                                "'NOMBRE', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  db.EjecutarSQL(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', 'PAC1')"));
  // The colour is one hexadecimal pair repeated three times, a grey: i = 0 gives 20, that is
  // 141414, and i = 5 gives 170, that is aaaaaa. Odd states have a border colour and even ones
  // leave it NULL, so both cases are loaded.
  for (int i = 0; i < 6; ++i)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO tlvOdontogramaEstado (idEstado, Color, Borde, PiezaCompleta) "
                                       "VALUES (?, ?, ?, 0)"),
                        nullptr,
                        {QString::fromLatin1(kEstados[i]), QStringLiteral("%1%1%1").arg(20 + i * 30, 2, 16),
                         i % 2 ? QVariant(QStringLiteral("000080")) : QVariant()});
  db.EjecutarSQL(QStringLiteral("INSERT INTO tlvOdontograma (idCliente, idPaciente, Fecha, RealizadoPor, TieneImagen, "
                                "ImagenComprimida) VALUES ('CLI1', 'PAC1', '2026-05-02 11:00:00', 'ANA', 0, 0)"));
  InsercionEnBloqueDe<100> p(db,
                             QStringLiteral("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, "
                                            "idEstado, TituloPieza, Anotaciones) VALUES"),
                             QStringLiteral("(?, ?, ?, ?, ?, ?)"));
  // Goes through the window's own rows of teeth, so the data holds the teeth that the window can
  // show. Only section 4 carries a note, one for each tooth; the others store NULL.
  for (const auto& fila : frmOdontograma::Filas())
    for (qint16 n : fila)
      for (int s = 0; s < PiezaDental::kSecciones; ++s)
        p.agregar({kVersion, n, s, QString::fromLatin1(kEstados[(n + s) % 6]), PiezaDental::Titulo(n, s),
                   s == 4 ? QVariant(QStringLiteral("nota de la pieza %1").arg(n)) : QVariant()});
}

// Answers the window with fixed values: the user, the date mask and even the server's time are
// constants, so no extra query slips into the timings. It keeps the pointer without owning it, so
// the database has to outlive the window.
class EntornoBanco : public EntornoOdontograma {
 public:
  explicit EntornoBanco(clsDB* db) : db_(db) {}
  clsDB* BaseDatos() override { return db_; }
  QString Usuario() override { return QStringLiteral("BANCO"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); }
  QString MascaraFecha() override { return QStringLiteral("dd/mm/yyyy"); }

 private:
  clsDB* db_;
};

// Returns the window already prepared on the seeded version. It is never shown; the callers only
// load, paint or save it.
std::unique_ptr<frmOdontograma> ventana(clsDB* db) {
  auto f = std::make_unique<frmOdontograma>(db, std::make_shared<EntornoBanco>(db));
  f->PrepararForm(QStringLiteral("CLI1"), QStringLiteral("PAC1"), kVersion);
  return f;
}

// The canvas is cleared each time so that no painting lies over the one before. The painter ends
// with the function, which releases the image for the next round.
void pintar(frmOdontograma& f, QImage& lienzo) {
  lienzo.fill(Qt::white);
  QPainter g(&lienzo);
  f.Area()->render(&g);
}

void pisoCarga(benchmark::State& state, clsDB* db) {
  // The window is loaded once, outside the loop. The floor then paints that same chart, so
  // painting weighs the same on both sides and only the loading differs.
  auto f = ventana(db);
  QImage lienzo(f->Area()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT P.idPieza, P.idSeccion, P.idEstado, E.Color, E.Borde, E.Trazo, "
                                  "E.PiezaCompleta, P.Anotaciones FROM tlvOdontogramaPiezas P INNER JOIN "
                                  "tlvOdontogramaEstado E ON P.idEstado = E.idEstado INNER JOIN tlvOdontograma O ON "
                                  "(P.idOdontograma = O.idOdontograma AND O.idOdontograma = ?)")))
      BancoDosMotores::Abortar("the join", *db);
    q.addBindValue(kVersion);
    if (!q.exec()) BancoDosMotores::Abortar("the join", *db);
    int n = 0;
    while (q.next()) {
      for (int k = 0; k < 8; ++k) benchmark::DoNotOptimize(q.value(k));
      ++n;
    }
    // The inner joins drop a section whose state or chart is missing; the count makes sure that
    // the floor reads all 312.
    if (n != kPiezas) BancoDosMotores::Abortar("the sections", *db);
    pintar(*f, lienzo);
  }
}

void carga(benchmark::State& state, clsDB* db) {
  auto f = ventana(db);
  QImage lienzo(f->Area()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    // Reloads the version into the same window, so building the window is not measured.
    f->CargarOdontograma(kVersion);
    pintar(*f, lienzo);
  }
  // Looked at once after the loop: section 4 of tooth 16 was seeded with a state, so an empty one
  // means that the loading did not reach the teeth.
  if (f->diente(16)->EstadoPieza(4).isEmpty()) BancoDosMotores::Abortar("the chart", *db);
}

// Collects the marked sections from the teeth of the window, not from the table, so it yields what
// the window itself holds after loading.
std::vector<PiezaMarcada> piezasDe(frmOdontograma& f) {
  std::vector<PiezaMarcada> r;
  for (const auto& fila : frmOdontograma::Filas())
    for (qint16 n : fila)
      for (int s = 0; s < PiezaDental::kSecciones; ++s)
        if (f.diente(n)->EstaMarcado(s))
          r.push_back({n, static_cast<qint16>(s), f.diente(n)->EstadoPieza(s), f.diente(n)->Titulo(s),
                       f.diente(n)->Anotacion(s)});
  return r;
}

void pisoGuardado(benchmark::State& state, clsDB* db) {
  // Read once before the timing, because the loop deletes these very rows and writes them back
  // from this copy. Each iteration therefore leaves the table as it found it.
  std::vector<PiezaMarcada> piezas;
  {
    // The sections as stored (the window's teeth keep only one state on a
    // tooth with a whole-piece one).
    QSqlQuery q(db->Conexion());
    q.exec(QStringLiteral("SELECT idPieza, idSeccion, idEstado, TituloPieza, Anotaciones FROM tlvOdontogramaPiezas"));
    while (q.next())
      piezas.push_back({static_cast<qint16>(q.value(0).toInt()), static_cast<qint16>(q.value(1).toInt()),
                        q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
  }
  for (auto _ : state) {
    if (!db->vBeginTrans()) BancoDosMotores::Abortar("begin", *db);
    if (!db->EjecutarSQLParam(QStringLiteral("DELETE FROM tlvOdontogramaPiezas WHERE idOdontograma = ?"), nullptr,
                              {kVersion}))
      BancoDosMotores::Abortar("the delete", *db);
    // Prepared inside the loop, once for each save, and executed once for each section.
    auto ins = db->Preparar(QStringLiteral("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, "
                                           "idEstado, TituloPieza, Anotaciones) VALUES (?, ?, ?, ?, ?, ?)"));
    // A NULL note was read as an empty string, so an empty one is bound as a typed NULL again and
    // the rows keep their content from one round to the next.
    for (const PiezaMarcada& p : piezas)
      if (!ins->Ejecutar({kVersion, p.idPieza, p.idSeccion, p.idEstado, p.TituloPieza,
                          p.Anotaciones.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(p.Anotaciones)}))
        BancoDosMotores::Abortar("an insert", *db);
    if (!db->vCommitTrans()) BancoDosMotores::Abortar("commit", *db);
  }
  // Catches a read that came back short, which would have made the floor look faster than it is.
  if (piezas.size() != kPiezas) BancoDosMotores::Abortar("the sections", *db);
}

void guardado(benchmark::State& state, clsDB* db) {
  auto f = ventana(db);
  AlmacenOdontograma::DatosGuardado d;
  d.idCliente = QStringLiteral("CLI1");
  d.idPaciente = QStringLiteral("PAC1");
  d.usuario = QStringLiteral("BANCO");
  d.ahora = QDateTime(QDate(2026, 6, 1), QTime(9, 30));
  // The picture is taken and encoded before the loop, so the store receives finished bytes and its
  // time holds no image work. The encoder is the one inherited from EntornoOdontograma, as
  // EntornoBanco does not replace it.
  EntornoBanco(db).CodificarJPEG(f->Area()->grab().toImage(), d.imagen);
  d.piezas = piezasDe(*f);
  // Reported beside the time because the window may hand over fewer sections than the floor
  // writes; the figures have to be read with this count and the picture's size in view.
  state.counters["piezas"] = static_cast<double>(d.piezas.size());
  state.counters["imagen_kb"] = d.imagen.size() / 1024.0;
  AlmacenOdontograma a(*db);
  for (auto _ : state) {
    // Set again in each iteration so that the save goes into the seeded version whatever the call
    // leaves in the variable.
    qint32 numero = kVersion;
    if (a.Guardar(d, numero) != AlmacenOdontograma::Resultado::Hecho) BancoDosMotores::Abortar("Guardar", *db);
  }
}

// The window's save: the picture grabbed and encoded, then the store's.
void guardadoVentana(benchmark::State& state, clsDB* db) {
  // Building and loading the window stays outside; the loop times the whole save as the window
  // does it.
  auto f = ventana(db);
  for (auto _ : state)
    if (!f->Guardar(false)) BancoDosMotores::Abortar("frmOdontograma::Guardar", *db);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which chooses its platform when it is built. It replaces a
  // value already set in the environment, so the run needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The block ends the databases before the application object, which the widgets and the
    // database drivers depend on.
    BancoDosMotores bases("bench_Odontograma", llenar);
    const auto ajustes = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    // Registered as pairs, each floor just before what it is compared with; the last one has no
    // floor of its own.
    bases.Registrar("BM_PisoCargaOdontograma", pisoCarga, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_CargaOdontograma", carga, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_PisoGuardadoOdontograma", pisoGuardado, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_GuardadoOdontograma", guardado, benchmark::kMicrosecond, ajustes);
    bases.Registrar("BM_GuardadoVentanaOdontograma", guardadoVentana, benchmark::kMicrosecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
