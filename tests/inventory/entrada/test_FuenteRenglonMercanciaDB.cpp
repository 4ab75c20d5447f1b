// The line entry reading the item master of each engine: which items a
// line may take, their units principal first, the cost of the unit chosen
// and the quantity modes of the units.
#include <gtest/gtest.h>

#include "PruebaEntradaDB.h"
#include "ServiciosInventario.h"

namespace {

// Drives EntradaRenglonMercancia over real item queries. SetUp builds an item source and a line
// collection on the same db_ and the entry on top of both; the tests then load an item, change its
// unit, quantity or cost, store it with AgregarRenglonActual and read it back from the collection.
// estado_ is shared with the entry, so a change made to it after SetUp still counts, as when the
// lot test turns an exit into an entry.
class FuenteRenglonDB : public PruebaEntradaDB {
 protected:
  void SetUp() override {
    PruebaEntradaDB::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before db_ is used.
    if (IsSkipped() || HasFatalFailure()) return;
    fuente_ = std::make_unique<FuenteRenglonMercanciaDB>(db_);
    // No tax table is given here; the test of costs with tax builds its own collection with one.
    coleccion_ = std::make_unique<clsRenglonESInventario>(nullptr, std::make_shared<ConsultasMercanciaDB>(db_),
                                                          QStringLiteral("DEF"));
    estado_.inventario = QStringLiteral("DEF");
    entrada_ = std::make_unique<EntradaRenglonMercancia>(*coleccion_, *fuente_, estado_);
    entrada_->EstablecerDeposito(QStringLiteral("PRINCIPAL"));
  }
  void TearDown() override {
    // Released in the reverse order of building: the entry works on the other two, so it goes
    // first, and all of them go before the base TearDown.
    entrada_.reset();
    coleccion_.reset();
    fuente_.reset();
    PruebaEntradaDB::TearDown();
  }

  std::unique_ptr<FuenteRenglonMercanciaDB> fuente_;
  std::unique_ptr<clsRenglonESInventario> coleccion_;
  EstadoVentanaMercanciaFijo estado_;
  std::unique_ptr<EntradaRenglonMercancia> entrada_;
};

TEST_P(FuenteRenglonDB, SoloLosArticulosSimplesInventariadosYVisiblesSonRenglon) {
  struct Caso {
    const char* codigo;
    bool aceptado;
  };
  // The codes with quotes check both sides: O'BRIEN has to be found as written, and the last one
  // has to be taken as a plain code that no item bears, not as a condition.
  const Caso casos[] = {
      {"A", true},       {"O'BRIEN", true},  {"OCULTO", false},   {"KIT", false},
      {"SERVICIO", false}, {"KITSER", false}, {"NADA", false},    {"A' OR '1'='1", false},
  };
  for (const Caso& c : casos) {
    // Cleared for each case, so that exactly one message can be expected of each refusal.
    mensajes_.limpiar();
    // CargarItemRenglon answers true when the load was cancelled, hence the negation in the check.
    const bool cancelado = entrada_->CargarItemRenglon(QString::fromLatin1(c.codigo), Me("1"));
    EXPECT_EQ(cancelado, !c.aceptado) << c.codigo;
    EXPECT_EQ(entrada_->RenglonCargado(), c.aceptado) << c.codigo;
    if (!c.aceptado) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u) << c.codigo;
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: ") + QString::fromLatin1(c.codigo))
          << c.codigo;
    } else {
      EXPECT_EQ(entrada_->LineaActual().idItem, QString::fromLatin1(c.codigo));
    }
  }
}

TEST_P(FuenteRenglonDB, LaUnidadPrincipalVienePrimeroYCadaUnidadTieneSuCosto) {
  // The code is typed in lower case and the entry shows and keeps it as the item master has it.
  ASSERT_FALSE(entrada_->CargarItemTecleado(QStringLiteral("a")));
  EXPECT_EQ(entrada_->CodigoMostrado(), QStringLiteral("A"));
  EXPECT_EQ(entrada_->Unidades(), (QStringList{QStringLiteral("UND"), QStringLiteral("CJ")}));
  EXPECT_EQ(entrada_->LineaActual().idUnidad, QStringLiteral("UND"));
  EXPECT_EQ(entrada_->LineaActual().CostoUnitario, Me("10"));
  // The new unit brings its own cost, 110 in place of 10, and one CJ is stored, so the line's
  // total is 110 too.
  ASSERT_TRUE(entrada_->CambiarUnidad(QStringLiteral("CJ")));
  EXPECT_EQ(entrada_->LineaActual().CostoUnitario, Me("110"));
  ASSERT_TRUE(entrada_->AgregarRenglonActual().Guardado);
  EXPECT_EQ(coleccion_->Linea(1).idUnidad, QStringLiteral("CJ"));
  EXPECT_EQ(coleccion_->Linea(1).CostoTotal, Me("110"));
}

TEST_P(FuenteRenglonDB, LosModosDeCantidadDeLaUnidadSeRespetan) {
  // Typed with decimals: half a unit stays.
  ASSERT_FALSE(entrada_->CargarItemTecleado(QStringLiteral("DEC")));
  EXPECT_TRUE(entrada_->PermiteDecimales());
  QString t = Me("0.5").aTextoLocal();
  ASSERT_TRUE(entrada_->ValidarCantidad(t, true));
  EXPECT_EQ(entrada_->LineaActual().Cant, Me("0.5"));
  // Whole units: half a unit is one.
  ASSERT_FALSE(entrada_->CargarItemTecleado(QStringLiteral("A")));
  EXPECT_FALSE(entrada_->PermiteDecimales());
  t = Me("0.5").aTextoLocal();
  ASSERT_TRUE(entrada_->ValidarCantidad(t, true));
  EXPECT_EQ(entrada_->LineaActual().Cant, Me("1"));
  // Weighed with nobody to read the scale: refused with a beep.
  const qint32 pitidos = entrada_->Pitidos();
  // Here a true answer is a refusal, and the beep is counted from the value read just before, not
  // from zero.
  EXPECT_TRUE(entrada_->CargarItemTecleado(QStringLiteral("PESO")));
  EXPECT_EQ(entrada_->Pitidos(), pitidos + 1);
}

TEST_P(FuenteRenglonDB, ElCostoConImpuestoUsaLaClaseDelArticulo) {
  auto impuestos = std::make_shared<clsImpuesto>();
  FilaImpuesto g;
  g.idImpuesto = QStringLiteral("IVA");
  g.alicuota = *TasaImpuesto::leerInvariante(u"0.16");
  FilaImpuesto r;
  r.idImpuesto = QStringLiteral("IVAR");
  r.alicuota = *TasaImpuesto::leerInvariante(u"0.08");
  r.indiceClase = 1;
  impuestos->Inicializar({g, r});
  clsRenglonESInventario coleccion(impuestos, std::make_shared<ConsultasMercanciaDB>(db_), QStringLiteral("DEF"));
  EntradaRenglonMercancia entrada(coleccion, *fuente_, estado_);
  struct Caso {
    const char* item;
    const char* costo;
  };
  // 116 with tax is 116 / 1.16 = 100 for A and 116 / 1.08 = 107.407, kept as 107.41, for B. A
  // comes again after B to show that the rate of the line before does not stay.
  for (const Caso& c : {Caso{"A", "100"}, Caso{"B", "107.41"}, Caso{"A", "100"}}) {
    ASSERT_FALSE(entrada.CargarItemTecleado(QString::fromLatin1(c.item)));
    ASSERT_TRUE(entrada.CostoConImpuesto(QStringLiteral("116"), true));
    EXPECT_EQ(entrada.LineaActual().CostoUnitario, Me(c.costo)) << c.item;
    ASSERT_TRUE(entrada.AgregarRenglonActual().Guardado);
    entrada.PrepararNuevoRenglon();
  }
  // A was entered twice and still makes two lines: equal items are not joined.
  EXPECT_EQ(coleccion.Renglones(), 3);
}

VELMORA_EN_CADA_MOTOR(FuenteRenglonDB);

}  // namespace

namespace {

// Answers with the lot set by the test whatever the arguments, and counts the calls, so that a
// test can tell an entry that did not ask from one that got an empty lot.
class InventarioConLote : public ServiciosInventario {
 public:
  QString lote;
  int pedidos = 0;
  QString SolicitarCapa(const QString&, const QString&, const QString&, clsDB&, const clsSQLSyntaxEngine&) override {
    ++pedidos;
    return lote;
  }
};

class SalidaConLoteDB : public FuenteRenglonDB {};

TEST_P(SalidaConLoteDB, EnUnaSalidaElLoteElegidoDaElCostoYQuedaEnLaLinea) {
  InventarioConLote inventario;
  PrestarServicio<ServiciosInventario>(&inventario);
  // The lot costs 13 and the item's unit 10, so a line at 13 can only have taken its cost from the
  // lot.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
                     "('DEF', 'A', 'UND', 'L2', 13)"));
  estado_.entrada = false;
  inventario.lote = QStringLiteral("L2");
  ASSERT_FALSE(entrada_->CargarItemTecleado(QStringLiteral("A")));
  EXPECT_EQ(inventario.pedidos, 1);
  EXPECT_EQ(entrada_->LineaActual().ItemCapaCodigo, QStringLiteral("L2"));
  EXPECT_EQ(entrada_->LineaActual().CostoUnitario, Me("13"));
  ASSERT_TRUE(entrada_->AgregarRenglonActual().Guardado);
  EXPECT_EQ(coleccion_->Linea(1).ItemCapaCodigo, QStringLiteral("L2"));
  // An entry asks for no lot.
  estado_.entrada = true;
  entrada_->PrepararNuevoRenglon();
  ASSERT_FALSE(entrada_->CargarItemTecleado(QStringLiteral("A")));
  // The count is still the 1 of the exit above, which shows that the service was not called again.
  EXPECT_EQ(inventario.pedidos, 1);
  EXPECT_TRUE(entrada_->LineaActual().ItemCapaCodigo.isEmpty());
  PrestarServicio<ServiciosInventario>(nullptr);
}

VELMORA_EN_CADA_MOTOR(SalidaConLoteDB);

}  // namespace
