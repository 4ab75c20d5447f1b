// The descriptor form of a mask of 30 fields (10 check boxes, 10 texts, 5
// brand lists, 5 IMEI texts) laid out as the line editor opens it, against
// the floor of the same two queries (the mask's fields, the brands) read
// through plus the same widgets created and placed on a bare canvas. Both
// on SQLite and on MariaDB; the database comes from the shipped scripts.
// Goal: within 2 times the floor on each engine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalogo/ui/frmDescriptorServicio.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kCampos = 30;

int tipoDe(int i) { return i < 10 ? 0 : i < 20 ? 1 : i < 25 ? 2 : 3; }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES ('M30', 'Treinta')")))
    BancoDosMotores::Abortar("mask", db);
  for (int i = 0; i < kCampos; ++i)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption, TipoCampo, "
                                            "LongitudCampo, cX, cY, CampoRequerido) VALUES ('M30', ?, ?, ?, 20, ?, ?, 0)"),
                             nullptr,
                             {i + 1, QStringLiteral("Campo %1").arg(i + 1), tipoDe(i), (i % 2) * 4500, (i / 2) * 400}))
      BancoDosMotores::Abortar("field", db);
  for (int i = 0; i < 20; ++i)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO Marcas (idMarca) VALUES (?)"), nullptr, {QStringLiteral("M%1").arg(i)});
}

// The floor: the two queries read through and the 30 controls with their
// labels, lists filled, created on one canvas and placed.
void pisoFormulario(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    QWidget lienzo;
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT M.Descripcion, C.idCampo, C.Caption, C.TipoCampo, C.LongitudCampo, "
                                         "C.cX, C.cY, C.cW, C.cH, C.CampoRequerido, C.MostrarSiempre FROM "
                                         "MascarasServiciosCampos C INNER JOIN MascarasServicios M ON (M.idMascara = "
                                         "C.idMascara) WHERE C.idMascara = ? ORDER BY C.idCampo"),
                          {QStringLiteral("M30")}))
      BancoDosMotores::Abortar("fields", *db);
    QStringList marcas;
    clsRecordset rm;
    if (!db->AbrirRs(rm, QStringLiteral("SELECT idMarca FROM Marcas ORDER BY idMarca")))
      BancoDosMotores::Abortar("brands", *db);
    for (; !rm.Eof(); rm.MoveNext()) marcas << rm.Texto(QStringLiteral("idMarca"));
    for (; !rs.Eof(); rs.MoveNext()) {
      const int tipo = rs.Entero(QStringLiteral("TipoCampo"));
      const QString caption = rs.Texto(QStringLiteral("Caption"));
      const int x = rs.Entero(QStringLiteral("cX")) / 15, y = rs.Entero(QStringLiteral("cY")) / 15;
      if (tipo == 0) {
        (new QCheckBox(caption, &lienzo))->setGeometry(x, y, 181, 17);
        continue;
      }
      (new QLabel(caption + u':', &lienzo))->setGeometry(x, y, 113, 17);
      if (tipo == 2) {
        auto* c = new QComboBox(&lienzo);
        c->addItems(marcas);
        c->setGeometry(x + 117, y, 137, 21);
      } else {
        auto* t = new QLineEdit(&lienzo);
        t->setMaxLength(rs.Entero(QStringLiteral("LongitudCampo")));
        t->setGeometry(x + 117, y, 49, 19);
        if (tipo == 3) (new QPushButton(QStringLiteral("Consultar"), &lienzo))->setGeometry(x + 170, y, 69, 19);
      }
    }
    benchmark::DoNotOptimize(lienzo.children().size());
  }
}

void formulario(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    frmDescriptorServicio f(*db);
    if (!f.CargarMascara(QStringLiteral("M30")) || !f.Control(kCampos)) {
      state.SkipWithError("the form was not laid out");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_DescriptorServicio", llenar);
    const auto ajustes = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoFormularioDescriptor", pisoFormulario, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_FormularioDescriptor", formulario, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
