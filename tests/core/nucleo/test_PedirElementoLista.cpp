// The pick-one list over a query: when it shows a window, what it preselects
// and what it answers, on each engine.
#include "MensajesGuionados.h"
#include "PruebaCore.h"

namespace {

class PedirElementoLista : public PruebaCore {
 protected:
  void SetUp() override {
    PruebaCore::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Formas has no key on purpose of the cases below: CHQ appears twice. Group 2 is read in
    // insertion order, TDB 0, CHQ 1, TDC 2, CHQ 3, and the expected indexes rest on that order,
    // since the query has no ORDER BY.
    ejecutar({QStringLiteral("CREATE TABLE Formas (Clave VARCHAR(10) NOT NULL, Texto VARCHAR(40), Grupo INTEGER)"),
              QStringLiteral("INSERT INTO Formas (Clave, Texto, Grupo) VALUES ('EFE', 'Efectivo', 1), "
                             "('TDB', 'Tarjeta de débito', 2), ('CHQ', 'Cheque', 2), ('TDC', 'Tarjeta de crédito', 2), "
                             "('CHQ', 'Cheque repetido', 2)")});
  }
  // The first column is the key handed back to the caller and the second is the text shown. Group
  // 1 has one row, group 2 has four and group 9 has none.
  static QString sql(int grupo) {
    return QStringLiteral("SELECT Clave AS c1, Texto AS c2 FROM Formas WHERE Grupo = %1").arg(grupo);
  }
  MensajesGuionados mensajes;
};

// With one row there is nothing to choose, and with none the answer is an empty key; both return
// true, even when a choice is required. Callers must therefore test the key, not just the result.
TEST_P(PedirElementoLista, UnaFilaONingunaRespondeSinVentana) {
  VentanasGuionadas ventanas;
  const struct {
    int grupo;
    const char* clave;
  } casos[] = {{1, "EFE"}, {9, ""}};
  for (const auto& c : casos) {
    // Whatever the caller held and preselected, the answer is the query's.
    QString clave = QStringLiteral("ANTERIOR");
    EXPECT_TRUE(Core::PedirElementoLista(sql(c.grupo), clave, QStringLiteral("Elija"), QStringLiteral("TDC"), true))
        << c.grupo;
    EXPECT_EQ(clave, QString::fromLatin1(c.clave)) << c.grupo;
  }
  EXPECT_TRUE(ventanas.listas.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(PedirElementoLista, VariasFilasMuestranLaListaConLaPreseleccion) {
  VentanasGuionadas ventanas;
  // The scripted -1 leaves the preselected row in place, so the first list answers TDC; the second
  // picks row 1, CHQ.
  ventanas.elegir(-1).elegir(1);
  QString clave;
  ASSERT_TRUE(Core::PedirElementoLista(sql(2), clave, QStringLiteral("Seleccionar Forma de Pago"),
                                       QStringLiteral("TDC"), false, QStringLiteral("Forma de Pago")));
  ASSERT_EQ(ventanas.listas.size(), 1u);
  const auto& l = ventanas.listas.front();
  EXPECT_EQ(l.caption, QStringLiteral("Forma de Pago"));
  EXPECT_EQ(l.prompt, QStringLiteral("Seleccionar Forma de Pago"));
  EXPECT_TRUE(l.permitirCancelar);
  // Texts keep the order of the query and repeated keys are not merged, so a position in the list
  // is also a row number.
  EXPECT_EQ(l.textos, QStringList({QStringLiteral("Tarjeta de débito"), QStringLiteral("Cheque"),
                                   QStringLiteral("Tarjeta de crédito"), QStringLiteral("Cheque repetido")}));
  EXPECT_EQ(l.preseleccion, 2);
  EXPECT_EQ(clave, QStringLiteral("TDC"));

  // A choice required: the list cannot be cancelled; the chosen row answers.
  ASSERT_TRUE(Core::PedirElementoLista(sql(2), clave, QString(), QString(), true));
  EXPECT_FALSE(ventanas.listas.back().permitirCancelar);
  // With no key to preselect, the first row is the one marked.
  EXPECT_EQ(ventanas.listas.back().preseleccion, 0);
  EXPECT_EQ(clave, QStringLiteral("CHQ"));
}

// The key is cleared on cancelling, so a caller that wants to keep its earlier value has to save
// it before the call.
TEST_P(PedirElementoLista, CancelarDaFalsoYVaciaLaClave) {
  VentanasGuionadas ventanas;
  ventanas.elegir(VentanasGuionadas::kCancelar);
  QString clave = QStringLiteral("EFE");
  EXPECT_FALSE(Core::PedirElementoLista(sql(2), clave));
  EXPECT_TRUE(clave.isEmpty());
}

TEST_P(PedirElementoLista, SinNadieQueAtiendaNoSeQuedaEsperando) {
  // No windows installed: a list that may be cancelled is cancelled, one
  // that may not keeps its preselected row.
  QString clave;
  EXPECT_FALSE(Core::PedirElementoLista(sql(2), clave, QString(), QStringLiteral("CHQ"), false));
  EXPECT_TRUE(Core::PedirElementoLista(sql(2), clave, QString(), QStringLiteral("TDB"), true));
  EXPECT_EQ(clave, QStringLiteral("TDB"));
}

TEST_P(PedirElementoLista, UnaConsultaQueFallaNoEsUnaEleccion) {
  VentanasGuionadas ventanas;
  QString clave = QStringLiteral("EFE");
  // The error is shown once, and the empty key is not given as chosen.
  EXPECT_FALSE(Core::PedirElementoLista(QStringLiteral("SELECT Clave, Texto FROM NoExiste"), clave));
  EXPECT_TRUE(clave.isEmpty());
  EXPECT_TRUE(ventanas.listas.empty());
  // Counted before the model below runs the failing query a second time.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);

  // TablaOK is false both for a failed query and for one without rows, so ConsultaFallida is what
  // tells them apart. Loading the same model again with a good query resets it.
  ModeloPedirLista lista;
  lista.EstablecerTabla(QStringLiteral("SELECT Clave, Texto FROM NoExiste"), db_);
  EXPECT_TRUE(lista.ConsultaFallida());
  EXPECT_FALSE(lista.TablaOK());
  // A query that runs and finds nothing is an answer: no key.
  lista.EstablecerTabla(sql(9), db_);
  EXPECT_FALSE(lista.ConsultaFallida());
}

// With the application's database removed, only the one passed as the last argument can supply the
// row.
TEST_P(PedirElementoLista, LaBaseDelLlamadorGanaALaDeLaAplicacion) {
  Core::EstablecerAplicacion(nullptr, nullptr);
  QString clave;
  EXPECT_TRUE(Core::PedirElementoLista(sql(1), clave, QString(), QString(), false, QString(), &db_));
  EXPECT_EQ(clave, QStringLiteral("EFE"));
}

// The search keeps the last match: CHQ is in rows 1 and 3 and gives 3. A key that is not found, is
// empty or differs in case falls back to row 0.
TEST_P(PedirElementoLista, LaListaPreseleccionaLaUltimaFilaIgualOLaPrimera) {
  const struct {
    const char* cache;
    int seleccion;
  } casos[] = {{"CHQ", 3}, {"TDB", 0}, {"TDC", 2}, {"NADA", 0}, {"", 0},
               // keys compare exactly
               {"chq", 0}};
  for (const auto& c : casos) {
    ModeloPedirLista lista;
    // The key to look for is given before the table is loaded, the order these expected rows rely
    // on.
    lista.Cache(QString::fromLatin1(c.cache));
    lista.EstablecerTabla(sql(2), db_);
    EXPECT_TRUE(lista.TablaOK());
    EXPECT_TRUE(lista.TieneVariosElementos());
    EXPECT_EQ(lista.Seleccion(), c.seleccion) << c.cache;
  }
  ModeloPedirLista vacia;
  vacia.EstablecerTabla(sql(9), db_);
  EXPECT_FALSE(vacia.TablaOK());
  EXPECT_FALSE(vacia.TieneElementos());
  EXPECT_EQ(vacia.Respuesta(), QString());
  // An empty query text is not a usable table either, even on a model that was loaded before.
  vacia.EstablecerTabla(QString(), db_);
  EXPECT_FALSE(vacia.TablaOK());

  ModeloPedirLista una;
  una.EstablecerTabla(sql(2), db_);
  // Group 2 has rows 0 to 3, so 7 is out of range. The selection becomes -1 and the answer empty,
  // rather than staying on the earlier row.
  una.Seleccionar(7);
  EXPECT_EQ(una.Seleccion(), -1);
  EXPECT_EQ(una.Respuesta(), QString());
}

VELMORA_EN_CADA_MOTOR(PedirElementoLista);

}  // namespace
