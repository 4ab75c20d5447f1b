// Storing, reloading and deleting the picture of a record.
#include <QDate>
#include <QDateTime>

#include "PruebaImagenes.h"
#include "IConectorModulos.h"
#include "clsRecordset.h"

class AlmacenImagenes : public PruebaImagenes {};

TEST_P(AlmacenImagenes, GuardaLaFotoYSuMiniaturaYLaVuelveACargar) {
  auto t = tienda(db_);
  t->EstablecerImagen(imagenLisa(4000, 3000));
  int id = 0;
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  ASSERT_GT(id, 0);
  EXPECT_FALSE(t->Modificada());
  EXPECT_EQ(tamanoGuardado(id), QSize(300, 225));
  EXPECT_EQ(tamanoGuardado(id, QStringLiteral("THN")), QSize(90, 68));
  EXPECT_EQ(columna(id, QStringLiteral("idOrigen")).toString(), QStringLiteral("ITEM1"));
  EXPECT_EQ(columna(id, QStringLiteral("idOrigenN")).toInt(), 0);
  EXPECT_EQ(columna(id, QStringLiteral("Origen")).toInt(), 1);
  EXPECT_EQ(columna(id, QStringLiteral("Modulo")).toString(), QStringLiteral("Velmora"));
  EXPECT_EQ(columna(id, QStringLiteral("Formato")).toString(), QStringLiteral("jpg"));
  EXPECT_EQ(columna(id, QStringLiteral("FormatoTHN")).toString(), QStringLiteral("jpg"));
  EXPECT_EQ(columna(id, QStringLiteral("Comprimida")).toInt(), 1);
  EXPECT_EQ(columna(id, QStringLiteral("TieneTHN")).toInt(), 1);
  EXPECT_EQ(clsRecordset::FechaHoraDe(columna(id, QStringLiteral("Fecha"))), QDateTime(QDate::currentDate(), QTime(0, 0)));
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);

  // Another window of the item shows it.
  CuadroDePrueba cuadro;
  auto otra = tienda(db_, kOrigenImagenItem, eModoImagenFotografia, &cuadro);
  EXPECT_TRUE(otra->CargarImagenEnFicha(QStringLiteral("ITEM1")));
  EXPECT_EQ(otra->ResultadoImagenDisp().size(), QSize(300, 225));
  EXPECT_FALSE(otra->Modificada());
  EXPECT_EQ(cuadro.mostrada.size(), cuadro.tamano);
  // Framed in black at the fitted place: 300 x 225 into 120 x 90 is 120 x 90.
  EXPECT_EQ(cuadro.mostrada.pixel(0, 0), qRgba(0, 0, 0, 255));

  // 800 x 600 gives a thumbnail of 90 x 67.
  t->EstablecerImagen(imagenLisa(800, 600));
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(tamanoGuardado(id), QSize(300, 225));
  EXPECT_EQ(tamanoGuardado(id, QStringLiteral("THN")), QSize(90, 67));
  EXPECT_EQ(contar(), 1);
}

TEST_P(AlmacenImagenes, LasMedidasSiguenElModoYElCuadrado) {
  struct Caso {
    int modo;
    bool cuadrarImagen, cuadrarTHN;
    QSize fuente, imagen, thn;
  };
  const Caso casos[] = {
      {eModoImagenBotonera160, true, true, {1000, 500}, {160, 160}, {90, 90}},
      {eModoImagenBotoneraPosP, false, false, {1000, 900}, {78, 48}, {90, 81}},
      {eModoImagenFotografia, true, true, {200, 100}, {200, 100}, {90, 90}},
      {eModoImagenFotografia, true, false, {60, 40}, {60, 40}, {60, 40}},
      {eModoImagenDocumento, false, false, {4000, 3000}, {2000, 1500}, {90, 68}},
  };
  int n = 0;
  for (const auto& c : casos) {
    auto t = tienda(db_, eOrigenImagenBotonera, c.modo);
    t->CuadrarLaImagen(c.cuadrarImagen);
    t->CuadrarLaTHN(c.cuadrarTHN);
    t->EstablecerImagen(imagenLisa(c.fuente.width(), c.fuente.height()));
    int id = -1;
    ASSERT_EQ(t->ActualizarImagen(QString(), 300, id), QVariant(true));
    EXPECT_EQ(tamanoGuardado(id), c.imagen) << "case " << n;
    EXPECT_EQ(tamanoGuardado(id, QStringLiteral("THN")), c.thn) << "case " << n;
    ++n;
  }
}

TEST_P(AlmacenImagenes, SinCambiosNoLeeNiEscribeNada) {
  auto t = tienda(db_);
  db_.ReiniciarSentenciasEnviadas();
  int id = 0;
  EXPECT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
  EXPECT_EQ(contar(), 0);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);

  // Stored once, a second save with nothing new writes nothing either.
  t->EstablecerImagen(imagenLisa(50, 50));
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  db_.ReiniciarSentenciasEnviadas();
  EXPECT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
}

TEST_P(AlmacenImagenes, BorraPorCadaClave) {
  // id 1 by the text key, id 2 by the numeric key, id 3 by its id; id 4 is
  // another record's and id 5 another module's.
  fila(1, 104, QStringLiteral("A-1"), 0, imagenLisa(8, 8));
  fila(2, 104, QStringLiteral("77"), 77, imagenLisa(8, 8));
  fila(3, 500, QStringLiteral("X"), 0, imagenLisa(8, 8), QStringLiteral("jpg"), QStringLiteral("Otro"));
  fila(4, 104, QStringLiteral("A-2"), 0, imagenLisa(8, 8));
  fila(5, 104, QStringLiteral("A-1"), 0, imagenLisa(8, 8), QStringLiteral("jpg"), QStringLiteral("Otro"));
  auto t = tienda(db_, eOrigenImagenDocumentoCompra, eModoImagenDocumento);
  EXPECT_TRUE(t->EliminarImagen(QStringLiteral("A-1")));
  EXPECT_EQ(contar(QStringLiteral("idImagen = 1")), 0);
  EXPECT_TRUE(t->EliminarImagen(QString(), 77));
  EXPECT_EQ(contar(QStringLiteral("idImagen = 2")), 0);
  // By id: whatever its origin and module.
  EXPECT_TRUE(t->EliminarImagen(QString(), 0, 3));
  EXPECT_EQ(contar(QStringLiteral("idImagen = 3")), 0);
  // Without a key nothing goes.
  EXPECT_FALSE(t->EliminarImagen());
  EXPECT_EQ(contar(), 2);
  EXPECT_EQ(contar(QStringLiteral("idImagen IN (4, 5)")), 2);
  // A picture removed from the window deletes the stored one on save.
  t->EstablecerImagen(QImage());
  int id = 0;
  EXPECT_EQ(t->ActualizarImagen(QStringLiteral("A-2"), 0, id), QVariant(true));
  EXPECT_EQ(contar(QStringLiteral("idImagen = 4")), 0);
  EXPECT_EQ(contar(QStringLiteral("idImagen = 5")), 1);
}

TEST_P(AlmacenImagenes, MenosUnoSiempreAgregaUnaFila) {
  auto t = tienda(db_, eOrigenImagenBotonera, eModoImagenBotonera48);
  int primera = -1, segunda = -1;
  t->EstablecerImagen(imagenLisa(100, 100));
  ASSERT_EQ(t->ActualizarImagen(QString(), 300, primera), QVariant(true));
  t->EstablecerImagen(imagenLisa(100, 100, Qt::blue));
  ASSERT_EQ(t->ActualizarImagen(QString(), 300, segunda), QVariant(true));
  EXPECT_GT(primera, 0);
  EXPECT_GT(segunda, primera);
  EXPECT_EQ(contar(QStringLiteral("Origen = 300 AND idOrigenN = 300 AND idOrigen = '300'")), 2);
  // Its id rewrites that row.
  t->EstablecerImagen(imagenLisa(30, 30));
  int id = primera;
  ASSERT_EQ(t->ActualizarImagen(QString(), 300, id), QVariant(true));
  EXPECT_EQ(id, primera);
  EXPECT_EQ(tamanoGuardado(primera), QSize(30, 30));
  EXPECT_EQ(contar(), 2);
}

TEST_P(AlmacenImagenes, UnaFotoPorItemAunqueSeGuardeDosVeces) {
  auto t = tienda(db_);
  int id = -1;
  t->EstablecerImagen(imagenLisa(40, 40));
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  const int primera = id;
  // -1 asks for a new row, but an item has one picture.
  id = -1;
  t->EstablecerImagen(imagenLisa(50, 50));
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(id, primera);
  // A second station that never loaded it stores its own: the same row.
  auto estacion2 = tienda(otra_);
  estacion2->EstablecerImagen(imagenLisa(60, 60));
  int id2 = 0;
  ASSERT_EQ(estacion2->ActualizarImagen(QStringLiteral("item1"), 0, id2), QVariant(true));
  EXPECT_EQ(id2, primera);
  EXPECT_EQ(contar(QStringLiteral("Origen = 1")), 1);
  EXPECT_EQ(tamanoGuardado(primera), QSize(60, 60));
  // The report logo likewise, its module written in another case.
  auto logo = tienda(db_, eOrigenImagenLogoReportes, eModoImagenLogoReportes, nullptr, QStringLiteral("VELMORA"));
  auto logo2 = tienda(otra_, eOrigenImagenLogoReportes, eModoImagenLogoReportes, nullptr, QStringLiteral("Velmora"));
  logo->EstablecerImagen(imagenLisa(500, 100));
  logo2->EstablecerImagen(imagenLisa(200, 100));
  int a = 0, b = -1;
  ASSERT_EQ(logo->ActualizarImagen(QStringLiteral("DEF"), 0, a), QVariant(true));
  ASSERT_EQ(logo2->ActualizarImagen(QStringLiteral("DEF"), 0, b), QVariant(true));
  EXPECT_EQ(a, b);
  EXPECT_EQ(contar(QStringLiteral("Origen = 400")), 1);
  EXPECT_EQ(tamanoGuardado(a), QSize(200, 100));
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

// The unique key itself refuses a second row of an item or a logo, so no
// writer (the web exchange, a code rename) can make one; other origins may
// hold many.
TEST_P(AlmacenImagenes, LaClaveUnicaSoloValeParaItemsYLogo) {
  fila(1, 1, QStringLiteral("ITEM1"), 0, imagenLisa(8, 8));
  fila(2, 400, QStringLiteral("DEF"), 0, imagenLisa(8, 8));
  fila(3, 300, QStringLiteral("300"), 300, imagenLisa(8, 8));
  fila(4, 300, QStringLiteral("300"), 300, imagenLisa(8, 8));
  fila(5, 1, QStringLiteral("ITEM1"), 0, imagenLisa(8, 8), QStringLiteral("jpg"), QStringLiteral("Otro"));
  for (const char* s : {"INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN) VALUES ('Velmora', 1, 'ITEM1', 0)",
                        "INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN) VALUES ('VELMORA', 1, 'item1', 0)",
                        "INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN) VALUES ('Velmora', 400, 'DEF', 0)"}) {
    QSqlQuery q(db());
    EXPECT_FALSE(q.exec(QString::fromLatin1(s))) << s;
  }
  EXPECT_EQ(contar(), 5);
}

TEST_P(AlmacenImagenes, UnaFotoSinClaveNoSeGuardaYLoDice) {
  auto t = tienda(db_);
  t->EstablecerImagen(imagenLisa(10, 10));
  int id = 0;
  mensajes_.responder(vb::OK);
  EXPECT_EQ(t->ActualizarImagen(QString(), 0, id), QVariant(false));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al intentar actualizar foto del Item"));
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Exclamation, vb::Exclamation);
  EXPECT_TRUE(t->Modificada());
  EXPECT_EQ(contar(), 0);
  // Other origins take a picture without a key as a new row each time.
  auto doc = tienda(db_, eOrigenImagenDocumentoVenta, eModoImagenDocumento, nullptr, QString());
  doc->EstablecerImagen(imagenLisa(10, 10));
  ASSERT_EQ(doc->ActualizarImagen(QStringLiteral("9")), QVariant(true));
  doc->EstablecerImagen(imagenLisa(10, 10));
  ASSERT_EQ(doc->ActualizarImagen(QStringLiteral("9")), QVariant(true));
  EXPECT_EQ(contar(QStringLiteral("Origen = 105")), 2);
}

// The picture stored inside a save that is rolled back is stored again by
// the save that is tried next.
TEST_P(AlmacenImagenes, UnGuardadoDeshechoSeRepiteEnElSiguiente) {
  auto t = tienda(db_);
  t->EstablecerImagen(imagenLisa(20, 20));
  ASSERT_TRUE(db_.vBeginTrans());
  int id = 0;
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  db_.vRollBackTrans();
  EXPECT_EQ(contar(), 0);
  EXPECT_TRUE(t->Modificada());
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  ASSERT_TRUE(db_.vCommitTrans());
  EXPECT_EQ(contar(QStringLiteral("Origen = 1")), 1);
  // A save after the commit finds the row and writes it once more, no second row.
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_FALSE(t->Modificada());
  EXPECT_EQ(contar(), 1);
}

TEST_P(AlmacenImagenes, ElDialectoEsElDelPrograma) {
  const auto antes = db_.SintaxisSQL();
  auto t = tienda(db_);
  t->SintaxisSQL(esSQL_MS);
  EXPECT_EQ(db_.SintaxisSQL(), antes);
  t->EstablecerImagen(imagenLisa(10, 10));
  EXPECT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1")), QVariant(true));
}

VELMORA_EN_CADA_MOTOR(AlmacenImagenes);

namespace {
class ConectorSinSesion : public IConectorModulos {
 public:
  IAplicacion* Aplicacion() const override { return nullptr; }
  QString ClaveCredencial() const override { return {}; }
  bool AutenticarCredencialesModulo(const QString&) override { return false; }
};
}  // namespace

// Without a logged-in program there is no database to keep pictures in.
TEST(CreacionImagenes, SinAplicacionNoHayTienda) {
  ConectorSinSesion conector;
  EXPECT_EQ(clsZelImagenes::Crear(conector), nullptr);
}

namespace {
// A station whose look-up runs just before another station stores the
// same item: the row is not there when it looks, and is there when it
// inserts.
class TiendaEnCarrera : public clsZelImagenes {
 public:
  TiendaEnCarrera(clsDB& db, std::function<void()> otraEstacion) : clsZelImagenes(db), otra_(std::move(otraEstacion)) {}

 protected:
  int filaDeLaClave(const QString& idOrigen, int idOrigenN, bool& ok) override {
    if (otra_) {
      auto f = std::move(otra_);
      otra_ = nullptr;
      f();
      ok = true;
      return 0;
    }
    return clsZelImagenes::filaDeLaClave(idOrigen, idOrigenN, ok);
  }

 private:
  std::function<void()> otra_;
};
}  // namespace

TEST_P(AlmacenImagenes, DosEstacionesALaVezDejanUnaFilaConLaUltimaFoto) {
  auto segunda = tienda(otra_);
  segunda->EstablecerImagen(imagenLisa(70, 70));
  TiendaEnCarrera primera(db_, [&] {
    int id = 0;
    EXPECT_EQ(segunda->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  });
  primera.Preparar(nullptr, nullptr, QStringLiteral("Velmora"), kOrigenImagenItem);
  primera.EstablecerImagen(imagenLisa(80, 80));
  int id = 0;
  ASSERT_EQ(primera.ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(contar(QStringLiteral("Origen = 1")), 1);
  EXPECT_EQ(tamanoGuardado(id), QSize(80, 80));
  EXPECT_FALSE(primera.Modificada());
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}
