// The touch panel over a panel of 20,000 rows (ten folders of 1,999 buttons
// and their folders), on both engines. A page of 40 places in the middle of
// a folder is measured against its natural baseline: the bare prepared
// SELECT of the places plus one row, and one pass writing caption, tooltip
// and tag on 40 buttons; the goal is within 2 times the baseline and under
// 10 ms. A press on an item button, up to the request it hands to the line
// entry, is measured against the prepared SELECTs it runs (the row and its
// kitchen areas); the goal is within 1.5 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlQuery>
#include <QToolButton>
#include <QVector>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "touch/FilaPaginaBotonera.h"
#include "touch/ui/PanelBotonesTouch.h"

namespace {

constexpr int kCarpetas = 10;
constexpr int kPorCarpeta = 1999;
constexpr int kLugares = 40;  // 8 columns by 5 rows
constexpr qint32 kCarpetaMedida = 5;
const QString kAmbiente = QStringLiteral("BAR");

QString pos(int n) { return QStringLiteral("%1.").arg(n, 6, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("begin", db);
  auto ins = db.Preparar(QStringLiteral(
      "INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, idItem, Cant, Orden, "
      "idRama) VALUES (?, ?, ?, ?, ?, 1, ?, 1, ?, ?)"));
  const QVariant nulo(QMetaType(QMetaType::QString));
  for (int c = 1; c <= kCarpetas; ++c) {
    if (!ins->Ejecutar(
            {c, kAmbiente, 0, QStringLiteral("Carpeta %1").arg(c), QStringLiteral("Carpeta"), nulo, pos(c), 1}))
      BancoDosMotores::Abortar("a folder", db);
    for (int i = 1; i <= kPorCarpeta; ++i) {
      const int id = 1000 + c * 10000 + i;
      if (!ins->Ejecutar({id, kAmbiente, c, QStringLiteral("Producto %1").arg(id), QStringLiteral("Producto"),
                          QStringLiteral("CAFE"), pos(c) + pos(i), 2}))
        BancoDosMotores::Abortar("a button", db);
    }
  }
  ins.reset();
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Pos03BotonesComanderas (idCategoria, idAreaComanda, idAmbiente) "
                                     "VALUES (52000, 'COCINA', 'BAR')")))
    BancoDosMotores::Abortar("kitchen areas", db);
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("commit", db);
}

const QString kClave = pos(kCarpetaMedida) + pos(1000);

std::unique_ptr<PanelBotonesTouch> panel(clsDB& db) {
  auto p = std::make_unique<PanelBotonesTouch>(db);
  p->EstablecerMedidas(100, 80, 9, 8);
  p->resize(8 * 104, 36 + 5 * 84);
  p->show();
  p->EstablecerAmbiente(kAmbiente);
  p->EntrarCarpeta(kCarpetaMedida);
  return p;
}

// Baseline: the page's rows alone, one prepared statement, and one pass of
// writing them on the buttons.
void paginaBase(benchmark::State& state, clsDB* db) {
  QWidget caja;
  QVector<QToolButton*> b;
  for (int i = 0; i < kLugares; ++i) b << new QToolButton(&caja);
  const QString sql = db->Sintaxis().LimitarRegistrosSQL(
      kLugares + 1, QStringLiteral("SELECT idCategoria, Activo, idLista, idItem, Nombre, Descripcion, Orden, vCustom, "
                                   "PunteroImagen, OrigenImagenDB FROM Pos03Botones WHERE Padre = ? AND idAmbiente = ? "
                                   "AND Orden >= ? ORDER BY Orden ASC"));
  auto& st = db->SentenciaReutilizable(sql);
  for (auto _ : state) {
    QVector<FilaPaginaBotonera> filas;
    filas.reserve(kLugares + 1);
    st.Recorrer({kCarpetaMedida, kAmbiente, kClave}, [&filas](const QSqlQuery& q) {
      FilaPaginaBotonera f;
      f.idCategoria = clsRecordset::EnteroDe(q.value(0));
      f.Activo = clsRecordset::LogicoDe(q.value(1));
      f.idLista = clsRecordset::TextoDe(q.value(2));
      f.idItem = clsRecordset::TextoDe(q.value(3));
      f.Nombre = clsRecordset::TextoDe(q.value(4));
      f.Descripcion = clsRecordset::TextoDe(q.value(5));
      f.Orden = clsRecordset::TextoDe(q.value(6));
      filas.push_back(std::move(f));
    });
    if (filas.size() != kLugares + 1) state.SkipWithError("the page is short");
    for (int i = 0; i < kLugares && i < filas.size(); ++i) {
      b[i]->setText(filas[i].Nombre);
      b[i]->setToolTip(filas[i].Descripcion);
      b[i]->setProperty("Tag", QString::number(filas[i].idCategoria));
      b[i]->setEnabled(filas[i].Activo);
    }
  }
}

// The panel's page in the middle of the folder: its up and previous places,
// the previous-page test and the page query, every button filled.
void paginaPanel(benchmark::State& state, clsDB* db) {
  auto p = panel(*db);
  for (auto _ : state) p->MostrarPaginaBotones(kClave);
  if (p->Lugares() != kLugares) state.SkipWithError("the grid is not 40 places");
}

// Baseline: the press's prepared SELECTs alone (the row, its kitchen areas).
void pulsacionBase(benchmark::State& state, clsDB* db) {
  auto& fila = db->SentenciaReutilizable(
      QStringLiteral("SELECT idCategoria, idAmbiente, idUnidad, idItem, idRama, idLista, Descuento, Padre, Cant, "
                     "idDeposito FROM Pos03Botones WHERE idCategoria = ? AND idAmbiente = ?"));
  auto& areas = db->SentenciaReutilizable(
      QStringLiteral("SELECT idAreaComanda FROM Pos03BotonesComanderas WHERE idAmbiente = ? AND idCategoria = ?"));
  for (auto _ : state) {
    int n = 0;
    fila.Recorrer({52000, kAmbiente}, [&n](const QSqlQuery&) { ++n; });
    areas.Recorrer({kAmbiente, 52000}, [&n](const QSqlQuery&) { ++n; });
    if (n != 2) state.SkipWithError("the button is missing");
  }
}

// A press on the first item of the page up to the request handed over.
void pulsacionPanel(benchmark::State& state, clsDB* db) {
  auto p = panel(*db);
  p->MostrarPaginaBotones(pos(kCarpetaMedida) + pos(1000));
  int recibidas = 0;
  QObject::connect(p.get(), &PanelBotonesTouch::itemPresionado, [&recibidas](const SolicitudBoton&) { ++recibidas; });
  // Place 0 is up, place 1 the previous page: place 2 is the button 52000.
  if (p->TagBoton(2) != QStringLiteral("52000")) state.SkipWithError("unexpected page");
  for (auto _ : state) p->Presionar(2);
  if (recibidas == 0) state.SkipWithError("no request");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_BotoneraTouch", llenar);
    bases.Registrar("BM_PaginaBase40", paginaBase, benchmark::kMicrosecond);
    bases.Registrar("BM_PaginaPanel40", paginaPanel, benchmark::kMicrosecond);
    bases.Registrar("BM_PulsacionBase", pulsacionBase, benchmark::kMicrosecond);
    bases.Registrar("BM_PulsacionPanel", pulsacionPanel, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
