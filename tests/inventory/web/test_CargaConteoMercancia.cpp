// Count files of a data collector turned into goods lines, on each engine:
// a good file gives one line per row, in file order, never joined, costed
// and taxed like a typed line; each kind of bad row refuses the whole file
// with the document's lines as they were; an exit keeps the lot the user
// picked while its cost was proposed.
#include <gtest/gtest.h>

#include "PruebaWebMercancia.h"
#include "ServiciosInventario.h"
#include "ServiciosLecturaConteo.h"
#include "mercancia/CargaConteoMercancia.h"

namespace {

// The third field is Z1 in every row, so no case here turns on it. The codes go through
// fromLatin1, so keep them plain ASCII; an accented code would arrive as other characters.
FilaConteo fila(const char* item, const char* deposito, const char* unidad, const char* cuenta) {
  return {QString::fromLatin1(item), QString::fromLatin1(deposito), QStringLiteral("Z1"), QString::fromLatin1(unidad),
          Mp(cuenta)};
}

class LectorFalso : public ServiciosLecturaConteo {
 public:
  bool Disponible() const override { return true; }
  bool LeerArchivo(QWidget*, QList<FilaConteo>& f, QString& referencia, QString&) override {
    f = filas;
    referencia = QStringLiteral("archivo-1");
    return true;
  }
  // Keeps every reference it is told, so a test sees both that a file was recorded and how many
  // times.
  void RegistrarAplicado(const QString& referencia) override { aplicados << referencia; }
  QList<FilaConteo> filas;
  QStringList aplicados;
};

// The lot prompt of the line entry: the lot scripted for each item.
class LotesGuionados : public ServiciosInventario {
 public:
  // The item is noted before the answer is looked up, so pedidos shows that the prompt was reached
  // even when no lot is scripted. QHash::value gives an empty string for an item without a script,
  // which stands for a user who picks nothing.
  QString SolicitarCapa(const QString& item, const QString&, const QString&, clsDB&,
                        const clsSQLSyntaxEngine&) override {
    pedidos << item;
    return lotes.value(item);
  }
  QHash<QString, QString> lotes;
  QStringList pedidos;
};

// Adds to the shop one item for each reason a row can be refused because of its item, plus SERIAL,
// which is accepted, and lends the scripted lot prompt.
class CargaConteo : public PruebaWebMercancia {
 protected:
  void SetUp() override {
    PruebaWebMercancia::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function. Without this
    // check the inserts below would run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("OCULTO"), 0, false, true);
    item(QStringLiteral("SERIAL"), 0, true);
    item(QStringLiteral("KITSER"));
    sql(QStringLiteral("UPDATE Items SET RequiereSerialesCompuesto = 1 WHERE idItem = 'KITSER'"));
    item(QStringLiteral("SERVICIO"));
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'SERVICIO'"));
    // Each of these items gets the unit UND, so a row that names one is judged by the item itself
    // and not refused for its unit.
    for (const char* i : {"OCULTO", "SERIAL", "KITSER", "SERVICIO"})
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    PrestarServicio<ServiciosInventario>(&lotes_);
  }
  void TearDown() override {
    // The service is lent as a pointer to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed and before the base takes down the rest.
    PrestarServicio<ServiciosInventario>(nullptr);
    PruebaWebMercancia::TearDown();
  }
  LotesGuionados lotes_;
  // A collection holding one line typed before the file is read.
  std::unique_ptr<clsRenglonESInventario> conUnaLinea(bool entrada) {
    auto c = coleccion(db_);
    DatosLineaMercancia d = linea("A", "9", "1", "0", entrada);
    bool condensar = false;
    c->Agregar(d, condensar);
    return c;
  }
  // Writes each line as text so that two states of a collection compare in one step. Lines are
  // numbered from 1. 4 of A at 2.5 reads A/PRINCIPAL/UND/4.0000/10.0000/DEF/E. Tax and description
  // are not in the text, so a test that cares about them must look at them itself.
  static QStringList lineas(const clsRenglonESInventario& c) {
    QStringList r;
    for (qint32 i = 1; i <= c.Renglones(); ++i) {
      const LineaMovimientoInventario& l = c.Linea(i);
      r << QStringList{l.idItem, l.idDeposito, l.idUnidad, l.Cant.toStringFijo(), l.CostoTotal.toStringFijo(),
                       l.ItemCapaCodigo, l.Entrada ? QStringLiteral("E") : QStringLiteral("S")}
               .join(QLatin1Char('/'));
    }
    return r;
  }
};

TEST_P(CargaConteo, UnArchivoBuenoDaUnaLineaPorRenglon) {
  // Starting with a line already there makes the replacement visible: three rows must end as three
  // lines, not four.
  auto c = conUnaLinea(true);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  QString error;
  ASSERT_TRUE(carga.Aplicar(*c,
                            {fila("A", "PRINCIPAL", "UND", "4"), fila("SERIAL", "principal", "und", "1"),
                             fila("A", "PRINCIPAL", "UND", "2")},
                            error))
      << error.toStdString();
  // The line typed before is gone; two rows of A stay two lines; codes
  // take the spelling of the tables; A costs 2.5 in UND.
  EXPECT_EQ(lineas(*c), (QStringList{"A/PRINCIPAL/UND/4.0000/10.0000/DEF/E", "SERIAL/PRINCIPAL/UND/1.0000/0.0000/DEF/E",
                                     "A/PRINCIPAL/UND/2.0000/5.0000/DEF/E"}));
  // The file brings no serials. The row is still taken, and the line carries the mark that they
  // are required.
  EXPECT_TRUE(c->Linea(2).RequiereSeriales);
  EXPECT_EQ(c->Linea(1).Descripcion, QStringLiteral("ITEM A"));
  // Taxed as a typed line: 12 % of 10.
  EXPECT_EQ(c->Linea(1).Impuesto, Mp("1.2"));
}

// Puts one bad row between two good ones for each reason of refusal and checks the row number, the
// reason and the untouched lines.
TEST_P(CargaConteo, CadaRenglonMaloRechazaTodoElArchivo) {
  struct Caso {
    const char* nombre;
    FilaConteo mala;
    const char* motivo;
  };
  // TIENDA is a warehouse this user may use, but in INV2, so it is refused for its inventory. DEF
  // is in the right inventory but not among the user's warehouses, so it gets another reason. The
  // two rows keep those checks apart.
  const Caso casos[] = {
      {"artículo que no existe", fila("NOHAY", "PRINCIPAL", "UND", "1"), "que no existe"},
      {"artículo sin código", fila("", "PRINCIPAL", "UND", "1"), "no tiene código de artículo"},
      {"artículo oculto", fila("OCULTO", "PRINCIPAL", "UND", "1"), "que está oculto"},
      {"componentes con seriales", fila("KITSER", "PRINCIPAL", "UND", "1"), "cuyos componentes requieren seriales"},
      {"artículo compuesto", fila("KIT", "PRINCIPAL", "UND", "1"), "que no es un artículo simple"},
      {"artículo fuera de inventario", fila("SERVICIO", "PRINCIPAL", "UND", "1"), "que no se lleva en inventario"},
      {"depósito que no existe", fila("A", "NOHAY", "UND", "1"), "que no existe en el inventario DEF"},
      {"depósito de otro inventario", fila("A", "TIENDA", "UND", "1"), "que no existe en el inventario DEF"},
      {"depósito no permitido al usuario", fila("A", "DEF", "UND", "1"), "no está disponible para entradas"},
      {"depósito vacío", fila("A", "", "UND", "1"), "no tiene depósito"},
      {"unidad que no existe", fila("A", "PRINCIPAL", "KG", "1"), "que no es del artículo A"},
      {"unidad de otro artículo", fila("A", "PRINCIPAL", "CJ", "1"), "que no es del artículo A"},
      {"unidad vacía", fila("A", "PRINCIPAL", "", "1"), "no tiene unidad"},
      {"cuenta cero", fila("A", "PRINCIPAL", "UND", "0"), "no es un número entero mayor que cero"},
      {"cuenta negativa", fila("A", "PRINCIPAL", "UND", "-2"), "no es un número entero mayor que cero"},
      {"cuenta con decimales", fila("A", "PRINCIPAL", "UND", "2.5"), "no es un número entero mayor que cero"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Collection and loader are new for each case, so what one refusal leaves behind can't help or
    // spoil the next.
    auto c = conUnaLinea(true);
    const QStringList antes = lineas(*c);
    CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
    QString error;
    // The bad row is the second: the good first one is not applied either.
    EXPECT_FALSE(carga.Aplicar(*c, {fila("A", "PRINCIPAL", "UND", "1"), k.mala, fila("B", "PRINCIPAL", "UND", "1")},
                               error));
    EXPECT_TRUE(error.contains(QStringLiteral("renglón 2"))) << error.toStdString();
    // The reasons hold accented letters and are read as UTF-8, unlike the codes in fila.
    EXPECT_TRUE(error.contains(QString::fromUtf8(k.motivo))) << error.toStdString();
    EXPECT_EQ(lineas(*c), antes);
  }
}

TEST_P(CargaConteo, UnArchivoVacioSeRechaza) {
  auto c = conUnaLinea(true);
  const QStringList antes = lineas(*c);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  QString error;
  // Applying a file replaces the lines of the document, so an empty list must be refused; taken as
  // a good file it would wipe what the user had typed.
  EXPECT_FALSE(carga.Aplicar(*c, {}, error));
  EXPECT_EQ(lineas(*c), antes);
}

TEST_P(CargaConteo, LaSalidaConservaLaCapaElegida) {
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("6"), QStringLiteral("L2"));
  struct Caso {
    const char* nombre;
    const char* elegida;
    bool aplica;
  };
  const Caso casos[] = {{"elige L2", "L2", true}, {"ningún lote", "", false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // In the second case the script holds an empty lot, but that case also replaces the cost
    // proposal below, so its refusal is checked against the proposal.
    lotes_.lotes = {{QStringLiteral("B"), QString::fromLatin1(k.elegida)}};
    lotes_.pedidos.clear();
    auto c = conUnaLinea(false);
    CargaConteoMercancia carga(db_, false, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
    if (!k.aplica) {
      // A proposal that comes back without a lot for an item kept in lots.
      carga.EstablecerProponerCosto([](const QString& item, const QString&, CargaConteoMercancia::CostoPropuesto& p) {
        // The proposal reports success and a cost for both items, and only B comes back without a
        // lot. The refusal is therefore about the missing lot, not about a failed proposal.
        p.Costo = Mp("1");
        if (item != QStringLiteral("B")) p.Capa = QStringLiteral("DEF");
        return true;
      });
    }
    QString error;
    EXPECT_EQ(carga.Aplicar(*c, {fila("A", "PRINCIPAL", "UND", "1"), fila("B", "PRINCIPAL", "UND", "2")}, error),
              k.aplica)
        << error.toStdString();
    if (k.aplica) {
      EXPECT_TRUE(lotes_.pedidos.contains(QStringLiteral("B")));
    }
    if (k.aplica) {
      ASSERT_EQ(c->Renglones(), 2);
      // A, outside lots, leaves its default lot; B the one picked.
      EXPECT_EQ(c->Linea(1).ItemCapaCodigo, QStringLiteral("DEF"));
      EXPECT_EQ(c->Linea(2).ItemCapaCodigo, QStringLiteral("L2"));
      EXPECT_FALSE(c->Linea(2).Entrada);
      // Lines of the collection count from 1 and those of the document from 0, so Renglones[1] is
      // the same line of B as Linea(2).
      DocumentoEntradaSalida d = c->DocumentoParaPosteo(encabezado());
      EXPECT_EQ(d.Renglones[1].ItemCapaCodigo, QStringLiteral("L2"));
      // Posted, the lot picked is the one that leaves.
      d.EsEntrada = false;
      // encabezado() describes an entry, which is why the direction is turned just above, before
      // the posting reads the document.
      PosteoEntradaSalida posteo(entorno());
      QString numero;
      ASSERT_TRUE(posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();
      // 6 of B were on hand in L2 and the exit takes 2, which leaves 4.
      EXPECT_EQ(stock("B", "L2"), 4.0);
    } else {
      // The one line left is the one typed before; the good row of A was not applied either.
      EXPECT_EQ(c->Renglones(), 1);
      EXPECT_TRUE(error.contains(QStringLiteral("no tiene capa elegida"))) << error.toStdString();
    }
  }
}

TEST_P(CargaConteo, ElLectorRegistraElArchivoSoloCuandoSeAplico) {
  LectorFalso lector;
  PrestarServicio<ServiciosLecturaConteo>(&lector);
  auto c = conUnaLinea(true);
  CargaConteoMercancia carga(db_, true, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
  // The first row is good and the second names the hidden item, so the whole file is refused after
  // a successful read.
  lector.filas = {fila("A", "PRINCIPAL", "UND", "1"), fila("OCULTO", "PRINCIPAL", "UND", "1")};
  EXPECT_FALSE(carga.LeerYAplicar(*c, nullptr));
  // A refused file must stay unrecorded, so that the reader does not take it for one already
  // applied.
  EXPECT_TRUE(lector.aplicados.isEmpty());
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede aplicar archivo"));
  EXPECT_EQ(c->Renglones(), 1);
  lector.filas = {fila("A", "PRINCIPAL", "UND", "1"), fila("B", "PRINCIPAL", "UND", "3")};
  EXPECT_TRUE(carga.LeerYAplicar(*c, nullptr));
  // Comparing the whole list checks that the reference is the one LeerArchivo gave and that it was
  // recorded once, with nothing left from the refused try.
  EXPECT_EQ(lector.aplicados, QStringList{QStringLiteral("archivo-1")});
  EXPECT_EQ(mensajes_.ultima().texto, CargaConteoMercancia::MensajeFinalizado());
  EXPECT_EQ(c->Renglones(), 2);
  // The reader is a local of this test, so it is withdrawn before it goes out of scope. That also
  // sets up the last case.
  PrestarServicio<ServiciosLecturaConteo>(nullptr);
  // Without a reader nothing changes.
  EXPECT_FALSE(carga.LeerYAplicar(*c, nullptr));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
  EXPECT_EQ(c->Renglones(), 2);
}

}  // namespace

// Gives the suite its parameters. Without an instantiation googletest has no engine to run the
// TEST_P bodies on, so a new fixture needs a line like this too.
VELMORA_EN_CADA_MOTOR(CargaConteo);
