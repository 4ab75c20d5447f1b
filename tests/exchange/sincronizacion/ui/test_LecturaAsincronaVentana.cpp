// The lists asked to fill asynchronously read through the installed reader
// (behind frmAbrirRsFetch in the program): the same entries as a plain
// fill, and a reading that gives up leaves the list as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "LecturaAsincrona.h"
#include "LecturaLista.h"
#include "MensajesGuionados.h"
#include "PruebaDBExterna.h"
#include "listas/ui/CombosFicha.h"
#include "sincronizacion/ui/LecturaAsincronaVentana.h"
#include "sincronizacion/ui/frmAbrirRsFetch.h"
#include "ui/clsDBControles.h"

namespace {

// Stands in for the waiting window: keeps what it was asked and reads it on
// the caller's connection, or gives up as a window closed early does.
class LecturaGrabada : public ILecturaAsincrona {
 public:
  bool Leer(clsDB& db, const QString& sql, Resultado& r) override {
    // Noted before deciding whether to answer, so a reading that gives up is counted as well.
    consultas << sql;
    // When it does not respond, r is left untouched and the query never reaches the connection.
    return responde && LecturaAsincrona::LeerSincrono(db, sql, r);
  }
  QStringList consultas;
  bool responde = true;
};

// Counts the waiting windows shown.
class VigiaEspera : public QObject {
 public:
  // The window is created inside the code under test, so there is no pointer to watch; a filter on
  // the application sees the events of its widgets.
  VigiaEspera() { qApp->installEventFilter(this); }
  ~VigiaEspera() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<frmAbrirRsFetch*>(o)) ++vistas;
    // Returning true would swallow the event; the count must not alter how the window behaves.
    return false;
  }
  int vistas = 0;
};

QStringList entradas(const QComboBox& c) {
  QStringList r;
  for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
  return r;
}

class LecturaAsincronaListas : public PruebaDBExterna {
 protected:
  void SetUp() override {
    PruebaDBExterna::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the tables are touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // Inserted out of order, so that A, B, C in the results comes from the query's ORDER BY.
    for (const char* id : {"C", "A", "B"}) fila(id);
    sql(QStringLiteral("UPDATE DBExterna SET Descripcion = idDBExterna"));
    // Only a pointer to the member is handed over, so TearDown has to withdraw it before the
    // fixture goes away.
    LecturaAsincrona::Instalar(&lectura_);
  }
  void TearDown() override {
    LecturaAsincrona::Instalar(nullptr);
    PruebaDBExterna::TearDown();
  }
  MensajesGuionados mensajes_;
  LecturaGrabada lectura_;
};

const QString kConsulta = QStringLiteral("SELECT idDBExterna, Descripcion FROM DBExterna ORDER BY idDBExterna");

TEST_P(LecturaAsincronaListas, LaLecturaAsincronaDaLoMismoQueLaDirecta) {
  struct Caso {
    const char* nombre;
    QString clave;
    qint32 limite;
    bool noLlenar;
    bool excedente;
    bool datos;
  };
  // The table holds three rows, so a limit of 2 is exceeded by one and a limit of 0 lets the whole
  // list through.
  const Caso casos[] = {
      {"whole list, named column", QStringLiteral("descripcion"), 0, false, false, false},
      {"unknown column: the first", QStringLiteral("NoHay"), 0, false, false, false},
      {"limit, one more shown", QStringLiteral("idDBExterna"), 2, false, true, false},
      {"over the limit, not filled", QStringLiteral("idDBExterna"), 2, true, false, false},
      {"item data", QStringLiteral("idDBExterna"), 0, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LecturaLista::Peticion p;
    p.origen = kConsulta;
    p.clave = c.clave;
    p.limite = c.limite;
    p.noLlenarSiTraspasaLimite = c.noLlenar;
    p.incluirExcedente = c.excedente;
    p.usarItemData = c.datos;
    p.campoItemData = QStringLiteral("Descripcion");
    lectura_.consultas.clear();
    LecturaLista::Contenido directa, asincrona;
    // The plain reading gives the expected values, and the recorder staying empty shows that it
    // did not pass through the installed reader.
    ASSERT_TRUE(LecturaLista::Leer(estacionDB_, p, directa, false));
    EXPECT_TRUE(lectura_.consultas.isEmpty());
    // The same request with only this flag changed, so any difference below comes from the way of
    // reading.
    p.asincrono = true;
    ASSERT_TRUE(LecturaLista::Leer(estacionDB_, p, asincrona, false));
    EXPECT_EQ(lectura_.consultas.size(), 1);
    EXPECT_EQ(asincrona.textos, directa.textos);
    EXPECT_EQ(asincrona.datos, directa.datos);
    // SetUp makes both columns equal, so the texts alone could not tell which one was taken.
    EXPECT_EQ(asincrona.columna, directa.columna);
    EXPECT_EQ(asincrona.traspasaLimite, directa.traspasaLimite);
  }
}

TEST_P(LecturaAsincronaListas, UnaLecturaQueNoTerminaDejaLaListaComoEstaba) {
  QComboBox combo;
  // Entries that the query cannot return, so a list cleared or partly filled would be noticed.
  combo.addItems({QStringLiteral("previo 1"), QStringLiteral("previo 2")});
  QListWidget lista;
  lista.addItem(QStringLiteral("previo"));
  lectura_.responde = false;
  clsDBControles controles(estacionDB_);
  EXPECT_FALSE(controles.LlenarComboBox_ListBox(kConsulta, &combo, {}, false, {}, true, true, 0, false, true));
  EXPECT_FALSE(controles.LlenarComboBox_ListBox(kConsulta, &lista, {}, false, {}, true, true, 0, false, true));
  EXPECT_FALSE(CombosFicha::LlenarComboCodigo(&combo, kConsulta, {}, true, true, 0, false, true, &estacionDB_));
  // Each of the three fills did ask the reader; the lists were kept because the reading gave up,
  // not because nothing was tried.
  EXPECT_EQ(lectura_.consultas.size(), 3);
  EXPECT_EQ(entradas(combo), (QStringList{"previo 1", "previo 2"}));
  ASSERT_EQ(lista.count(), 1);
  EXPECT_EQ(lista.item(0)->text(), QStringLiteral("previo"));

  // Answered, the same fills go through it; a fill not asked to be
  // asynchronous never does.
  lectura_.responde = true;
  // Starts the count again, so the 2 expected below covers just the two asynchronous fills, and
  // the plain fill after them must leave it at 2.
  lectura_.consultas.clear();
  ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&combo, kConsulta, {}, true, true, 0, false, true, &estacionDB_));
  // The earlier entries are replaced, not added to.
  EXPECT_EQ(entradas(combo), (QStringList{"A", "B", "C"}));
  ASSERT_TRUE(controles.LlenarComboBox_ListBox(kConsulta, &lista, QStringLiteral("Descripcion"), false, {}, true,
                                               false, 0, false, true));
  EXPECT_EQ(lista.count(), 3);
  EXPECT_EQ(lectura_.consultas.size(), 2);
  ASSERT_TRUE(controles.LlenarComboBox_ListBox(kConsulta, &combo));
  EXPECT_EQ(lectura_.consultas.size(), 2);
}

TEST_P(LecturaAsincronaListas, DentroDeUnaTransaccionSeLeeEnLaMismaConexion) {
  ASSERT_TRUE(estacionDB_.vBeginTrans());
  // Row D is not committed, so a reading on another connection could miss it or wait on the open
  // transaction.
  ASSERT_TRUE(estacionDB_.EjecutarSQL(
      QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion, Act) VALUES ('D', 'D', '', 0)")));
  QComboBox combo;
  ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&combo, kConsulta, {}, true, true, 0, false, true, &estacionDB_));
  // The combo keeps its own copy of the entries, so D is still there to be checked after the
  // rollback.
  estacionDB_.vRollBackTrans();
  EXPECT_TRUE(lectura_.consultas.isEmpty());
  EXPECT_EQ(entradas(combo), (QStringList{"A", "B", "C", "D"}));
}

TEST_P(LecturaAsincronaListas, ElProgramaLeeDetrasDeLaVentanaDeEspera) {
  LecturaAsincronaVentana ventana;
  // Takes the place of the recorder that SetUp installed, so the fills below go through the real
  // window.
  LecturaAsincrona::Instalar(&ventana);
  VigiaEspera vigia;
  QComboBox combo;
  combo.addItem(QStringLiteral("previo"));
  ASSERT_TRUE(CombosFicha::LlenarComboCodigo(&combo, kConsulta, {}, true, true, 0, false, true, &estacionDB_));
  EXPECT_EQ(vigia.vistas, 1);
  EXPECT_EQ(entradas(combo), (QStringList{"A", "B", "C"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // A query that fails behind the window is told once and leaves the list
  // alone.
  EXPECT_FALSE(CombosFicha::LlenarComboCodigo(&combo, QStringLiteral("SELECT x FROM NoHayTabla"), {}, true, true, 0,
                                              false, true, &estacionDB_));
  // The window is shown for the failing query too, one per fill.
  EXPECT_EQ(vigia.vistas, 2);
  EXPECT_EQ(entradas(combo), (QStringList{"A", "B", "C"}));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  // Case is ignored because engines may fold the table name before quoting it in their error.
  EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(QStringLiteral("NoHayTabla"), Qt::CaseInsensitive))
      << mensajes_.preguntas()[0].texto.toStdString();
}

VELMORA_EN_CADA_MOTOR(LecturaAsincronaListas);

}  // namespace
