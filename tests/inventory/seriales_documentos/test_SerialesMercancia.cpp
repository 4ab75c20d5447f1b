// The serial lines of goods and transfer documents over the line serial
// collection, and the serials an inventory holds, on each engine: the
// lines the documents read follow the collection when a line goes, shrinks
// or takes a stored movement's serials; the serials in stock are the open
// ones that count, each once, where they stand.
#include <gtest/gtest.h>

#include "PruebaDocumentosSeriales.h"
#include "seriales/SerialesExistenciaDB.h"
#include "seriales/SerialesMercanciaColeccion.h"
#include "IdentificadoresReales.h"

namespace {

class SerialesMercanciaPrueba : public PruebaDocumentosSeriales {
 protected:
  static QString lineas(const SerialesMercanciaColeccion& s) {
    QStringList t;
    for (const qint32 r : s.RenglonesConSeriales())
      t << QString::number(r) + QLatin1Char(':') + s.RenglonSerial(r)->idItem + QLatin1Char('=') +
               s.RenglonSerial(r)->Seriales.join(QLatin1Char(','));
    return t.join(QLatin1Char(' '));
  }
  // The collection's own entries, as "line:item=serials".
  static QString entradas(SerialesMercanciaColeccion& s) {
    QStringList t;
    for (const typeRenglonSeriales& e : s.Coleccion().Renglones()) {
      QStringList n;
      for (qint32 k = 1; k <= e.CantidadSeriales(); ++k) n << e.Slot(k).Serial;
      t << QString::number(e.Renglon) + QLatin1Char(':') + e.idItem + QLatin1Char('=') + n.join(QLatin1Char(','));
    }
    return t.join(QLatin1Char(' '));
  }
};

TEST_P(SerialesMercanciaPrueba, LasLineasSiguenALaColeccion) {
  auto s = std::dynamic_pointer_cast<SerialesMercanciaColeccion>(SerialesMercancia::Crear());
  ASSERT_NE(s, nullptr) << "the serials module makes the goods documents' serial lines";
  s->SetOrigenFormulario(0);
  const QString dep = QStringLiteral("PRINCIPAL");
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("Z"), 2, dep, QStringLiteral("A-1"), false));
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Z"), 2, QStringLiteral("Z"), 1, dep, QString(), false));
  ASSERT_TRUE(s->AgregarRenglon(QStringLiteral("Y"), 3, QStringLiteral("Y"), 2, dep, QString(), false));
  s->InsertarSerial(1, QStringLiteral("A-2"), dep);
  s->InsertarSerial(3, QStringLiteral("C-1"), dep);
  // A line full already takes no more.
  s->InsertarSerial(1, QStringLiteral("A-3"), dep);
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1,A-2 2:Z= 3:Y=C-1"));
  EXPECT_EQ(entradas(*s), QStringLiteral("1:Z=A-1,A-2 2:Z= 3:Y=C-1"));
  // The second line goes: the third is line 2 in both.
  s->CorrerRenglones(2);
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1,A-2 2:Y=C-1"));
  EXPECT_EQ(entradas(*s), QStringLiteral("1:Z=A-1,A-2 2:Y=C-1"));
  // Shrunk to one unit, the line the documents read keeps one serial.
  ASSERT_TRUE(s->EditarCantidad(1, 1, dep));
  EXPECT_EQ(lineas(*s), QStringLiteral("1:Z=A-1 2:Y=C-1"));
  qint32 total = 0, ingresados = 0;
  ASSERT_TRUE(s->TotalSerialesIngresados(1, total, ingresados));
  EXPECT_EQ(total, 1);
  EXPECT_EQ(ingresados, 1);
}

// A transfer's line at the destination takes the serials of the source's
// movement line, in the warehouse chosen there.
TEST_P(SerialesMercanciaPrueba, UnaLineaTomaLosSerialesDeUnMovimientoGuardado) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"T-1", "T-2"}, "PRINCIPAL", error)) << error.toStdString();
  const qint32 mov = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  SerialesMercanciaColeccion s;
  ASSERT_TRUE(s.AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("Z"), 2, QStringLiteral("TIENDA"), QString(),
                               false));
  ASSERT_TRUE(s.RecuperarSerialTransporte(1, mov, db_, QStringLiteral("TIENDA")));
  EXPECT_EQ(lineas(s), QStringLiteral("1:Z=T-1,T-2"));
  EXPECT_EQ(s.Coleccion().Renglon(1).Slot(1).Deposito, QStringLiteral("TIENDA"));
}

TEST_P(SerialesMercanciaPrueba, LosSerialesEnExistenciaSonLosAbiertosQueCuentan) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"E-1", "E-2", "E-3"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(1, {"E-1"}, error)) << error.toStdString();
  ASSERT_TRUE(trasladar({"E-2"}, "PRINCIPAL", "OTRO", error)) << error.toStdString();
  // A draft holding E-3 is no stock of its own.
  ASSERT_TRUE(vender(1, {"E-3"}, error, nullptr, true)) << error.toStdString();
  QList<SerialesExistencia::Serial> hay;
  ASSERT_TRUE(SerialesExistenciaDB().Disponibles(db_, QStringLiteral("DEF"), hay, error)) << error.toStdString();
  QStringList t;
  for (const SerialesExistencia::Serial& x : hay) t << x.Numero + QLatin1Char('@') + x.idDeposito + QLatin1Char('/') + x.idItem;
  EXPECT_EQ(t.join(QLatin1Char(' ')), QStringLiteral("E-2@OTRO/Z E-3@PRINCIPAL/Z"));
  ASSERT_TRUE(SerialesExistenciaDB().Disponibles(db_, QStringLiteral("INV2"), hay, error));
  EXPECT_TRUE(hay.isEmpty());
}

// The alternates typed with an entry's serials in its window go with them
// to the posting and are stored with the serials, in the document's own
// transaction: more than the store keeps refuses the whole entry.
TEST_P(SerialesMercanciaPrueba, LosAlternosDeLaEntradaSeGuardanConSusSeriales) {
  struct Caso {
    const char* nombre;
    QStringList alternos;  // of AL-1
    bool guardada;
    const char* info;  // InfoSeriales of AL-1: "count:first,second..."; empty: no row
  };
  QStringList diez;
  for (int k = 1; k <= 10; ++k) diez << QStringLiteral("ALT-%1").arg(k);
  const Caso casos[] = {
      {"two alternates", {"ALT-A", "ALT-B"}, true, "2:ALT-A,ALT-B"},
      {"none", {}, true, ""},
      {"more than nine", diez, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM InfoSeriales"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A"));
    DatosLineaMercancia d;
    d.idItem = QStringLiteral("Z");
    d.Descripcion = QStringLiteral("ITEM Z");
    d.Cant = Monto::desdeEntero(2);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Monto(5);
    d.Entrada = true;
    d.RequiereSerial = true;
    clsRenglonESInventario lineasDoc(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    bool condensar = false;
    ASSERT_GT(lineasDoc.Agregar(d, condensar), 0);
    lineasDoc.Seriales().SetOrigenFormulario(0);
    lineasDoc.CargarSerialesGuardados({{QStringLiteral("AL-1"), QStringLiteral("AL-2")}});
    auto* s = dynamic_cast<SerialesMercanciaColeccion*>(&lineasDoc.Seriales());
    ASSERT_NE(s, nullptr);
    // As the entry window leaves them.
    if (!c.alternos.isEmpty()) {
      ASSERT_TRUE(s->Coleccion().EstablecerAlternos(1, QStringLiteral("al-1"), c.alternos));
    }
    // Any change of the line brings what the document reads in step with
    // the collection, as the window's closing does.
    ASSERT_TRUE(s->EditarCantidad(1, 2, QStringLiteral("PRINCIPAL")));
    DocumentoEntradaSalida e;
    e.EsEntrada = true;
    e.TipoEntrada = 1;
    e.idProveedor = QStringLiteral("P01");
    e.Documento = QStringLiteral("DOC-ALT");
    DocumentoEntradaSalida doc = PosteoLineasMercancia::Documento(lineasDoc, e, Monto(), lineasDoc.SerialesPorRenglon());
    ASSERT_EQ(doc.Renglones[0].Seriales, QStringList({"AL-1", "AL-2"}));
    PosteoEntradaSalida::Entorno en;
    en.Contexto.Inventario = en.Contexto.Compania = en.Contexto.Sede = QStringLiteral("DEF");
    en.Contexto.Usuario = QStringLiteral("ALMACEN");
    en.Estacion = reales::Estacion(1);
    en.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    PosteoEntradaSalida p(en);
    const qint32 antes = valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")).toInt();
    QString numero, error;
    EXPECT_EQ(p.ValidarEntradaSalidaInventario(doc, nullptr, db_, numero, error), c.guardada) << error.toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NumeroAlternos, Alterno01, Alterno02, Alterno03 FROM InfoSeriales "
                                      "WHERE Serial = 'AL-1'")));
    QString info;
    if (q.next()) {
      QStringList a;
      for (int k = 1; k <= 3; ++k)
        if (!q.value(k).isNull()) a << q.value(k).toString();
      info = q.value(0).toString() + QLatin1Char(':') + a.join(QLatin1Char(','));
    }
    EXPECT_EQ(info, QString::fromLatin1(c.info));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM InfoSeriales WHERE Serial = 'AL-2'")).toInt(), 0);
    if (c.guardada) {
      EXPECT_EQ(filas("AL-1"), QStringLiteral("0@PRINCIPAL:-"));
    } else {
      EXPECT_NE(error.indexOf(QStringLiteral("más de 9 seriales alternos")), -1) << error.toStdString();
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")).toInt(), antes);
      EXPECT_EQ(filas("AL-1"), QString());
    }
    sql(QStringLiteral("DELETE FROM MovimientoInventario_Seriales_A"));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SerialesMercanciaPrueba);
