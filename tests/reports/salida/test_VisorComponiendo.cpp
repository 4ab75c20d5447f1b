// The viewer shows a report while it is laid out, on the data of each engine.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "componente/ui/VisorDocumento.h"

namespace {

// Builds the design in memory: a page header with a fixed label over a detail bound to Nombre.
// Each record takes 300 twips of detail, so the 300 rows inserted in SetUp need 90000, more than
// five Letter heights of 15840; the paging test relies on that length.
std::shared_ptr<const DisenoReporte> listado() {
  ControlReporte pagina;
  pagina.nombre = QStringLiteral("lblPagina");
  pagina.tipo = TipoControl::Label;
  pagina.texto = QStringLiteral("Listado");
  SeccionReporte cabecera;
  cabecera.nombre = QStringLiteral("PageHeader");
  cabecera.tipo = TipoSeccion::PageHeader;
  cabecera.alto = 400;
  cabecera.controles << pagina;
  ControlReporte nombre;
  nombre.nombre = QStringLiteral("txtNombre");
  nombre.tipo = TipoControl::TextBox;
  nombre.campo = QStringLiteral("Nombre");
  nombre.ancho = 4000;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.tipo = TipoSeccion::Detail;
  detalle.alto = 300;
  detalle.controles << nombre;
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptListadoVisor");
  d->secciones << cabecera << detalle;
  return d;
}

// Gives each test a table of 300 articles on the engine under test, reached by the report through
// db_.
class VisorComponiendo : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE ArticulosVisor (idArticulo INTEGER NOT NULL PRIMARY KEY, Nombre VARCHAR(40) NOT NULL)")))
        << q.lastError().text().toStdString();
    // One transaction around the 300 inserts spares the engine a commit for each row.
    db().transaction();
    for (int i = 1; i <= 300; ++i) {
      q.prepare(QStringLiteral("INSERT INTO ArticulosVisor (idArticulo, Nombre) VALUES (?, ?)"));
      q.addBindValue(i);
      q.addBindValue(QStringLiteral("Artículo %1").arg(i));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    db().commit();
  }
  void TearDown() override {
    // Swaps in an empty connection before the base tears down, so that db_ is not left on the
    // test's database.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  MensajesGuionados mensajes;
  clsDB db_;
};

}  // namespace

TEST_P(VisorComponiendo, LaPrimeraPaginaSeVeAntesDeQueTermine) {
  ReporteGrafico r(listado());
  r.FijarConexion(&db_);
  // The 1 is bound to the placeholder; ids start at 1, so every row is selected.
  r.FijarOrigen(QStringLiteral("SELECT Nombre FROM ArticulosVisor WHERE idArticulo >= ? ORDER BY idArticulo"), {1});
  VisorDocumento v;
  v.resize(700, 600);
  v.show();
  QSignalSpy cambios(&v, &VisorDocumento::paginaCambiada);
  QList<int> totales;
  // Connected before Componer so that notices sent during the layout are recorded. A total of 0
  // has no current page, hence the condition.
  QObject::connect(&v, &VisorDocumento::paginaCambiada, [&](int pagina, int total) {
    totales << total;
    if (total > 0) {
      EXPECT_EQ(pagina, 1);
    }
  });
  QString error;
  ASSERT_TRUE(v.Componer(r, error, 2)) << error.toStdString();
  ASSERT_TRUE(r.Terminado());
  const int final = int(r.Documento().paginas.size());
  ASSERT_GE(final, 5);
  EXPECT_EQ(v.TotalPaginas(), final);
  EXPECT_EQ(v.PaginaActual(), 1);
  // Page 1 was shown while the others were still to come, and the count
  // only grew.
  QList<int> conPaginas;
  for (int t : totales)
    if (t > 0) conPaginas << t;
  ASSERT_FALSE(conPaginas.isEmpty());
  EXPECT_EQ(conPaginas.first(), 1);
  // Equal neighbours pass: 1, 1, 3 is accepted, 1, 3, 2 is not.
  EXPECT_TRUE(std::is_sorted(conPaginas.begin(), conPaginas.end()));
  EXPECT_EQ(conPaginas.last(), final);
  // A jump from 1 straight to the final count would give two entries and fail here.
  EXPECT_GT(conPaginas.size(), 2);
}

TEST_P(VisorComponiendo, UnaConsultaQueFallaLoDice) {
  ReporteGrafico r(listado());
  r.FijarConexion(&db_);
  r.FijarOrigen(QStringLiteral("SELECT Nombre FROM TablaQueNoExiste"));
  VisorDocumento v;
  QString error;
  EXPECT_FALSE(v.Componer(r, error));
  EXPECT_FALSE(error.isEmpty());
  // The database's own message, once.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(v.TotalPaginas(), 0);
}

// A TEST_P runs only once its suite is instantiated with parameters.
VELMORA_EN_CADA_MOTOR(VisorComponiendo);
