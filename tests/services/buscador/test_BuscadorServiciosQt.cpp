// Picking an order: what each search kind asks first (the touch search in
// its mode, a number with its prompt), what a cancel leaves (no search, no
// message), what the search window is handed and how its key becomes the
// order number.
#include "BusquedaDePrueba.h"
#include "PruebaBuscador.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/ServiciosBusquedaTouch.h"
#include "ordenes/ui/BuscadorServiciosQt.h"
#include "preguntas/IDialogosVenta.h"

namespace {

using B = BusquedaServicio;

// The touch search answers the key and second value the test gives (an
// empty key: cancelled) and notes the modes it was opened in.
class TactilPrueba : public ServiciosBusquedaTouch {
 public:
  // Ventana reads both fields through its owner at the moment it is asked, so a test may change
  // them until the search takes its answer.
  QString clave, secundario;
  std::vector<qint16> modos;
  class Ventana : public IVentanaBusquedaTouch {
   public:
    explicit Ventana(TactilPrueba& t) : t_(t) {}
    void ModoBusquedaTouch(qint16 modo) override { t_.modos.push_back(modo); }
    // Returns at once with no event loop, because the answer is already in the owner's fields.
    void Mostrar(QObject*) override {}
    QString ElementoSeleccionado() const override { return t_.clave; }
    QString ElementoSecundarioSeleccionado() const override { return t_.secundario; }

   private:
    TactilPrueba& t_;
  };
  std::unique_ptr<IVentanaBusquedaTouch> CrearVentana() override { return std::make_unique<Ventana>(*this); }
};

// The amount window answers the number the test gives (none: cancelled).
class DialogosPrueba : public IDialogosVenta {
 public:
  std::optional<qint32> numero;
  QStringList prompts;
  bool PedirMontoDocumento(PeticionMonto& p) override {
    prompts << p.Prompt;
    EXPECT_TRUE(p.ModoEntero);
    // These checks run inside the prompt itself, so any kind of search that asks for a number must
    // ask for a whole one and offer no default amount.
    EXPECT_EQ(p.MontoPredeterminado, Monto());
    // Cancelling returns false and leaves p.Valor untouched.
    if (!numero) return false;
    p.Valor = Monto(*numero);
    return true;
  }
};

class ElegirServicio : public PruebaBuscador {
 protected:
  void SetUp() override {
    PruebaBuscador::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // asked for here before anything is installed.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosBusquedaTouch>(tactil_);
    RegistroServicios::Instalar<IDialogosVenta>(dialogos_);
  }
  // GoogleTest runs TearDown even after a skipped SetUp, so both withdrawals can run with nothing
  // installed by this class.
  void TearDown() override {
    RegistroServicios::Retirar<IDialogosVenta>();
    RegistroServicios::Retirar<ServiciosBusquedaTouch>();
    PruebaBuscador::TearDown();
  }
  // The fixture keeps its own handle to the object it installs, so the test body can change
  // answers and read notes between cases.
  std::shared_ptr<TactilPrueba> tactil_ = std::make_shared<TactilPrueba>();
  std::shared_ptr<DialogosPrueba> dialogos_ = std::make_shared<DialogosPrueba>();
};

TEST_P(ElegirServicio, LoQuePideCadaBusquedaYLaOrdenElegida) {
  struct Caso {
    const char* nombre;
    B busqueda;
    // Decides how ClientePaciente asks: true opens mode 6 and takes the second value as the
    // patient (PAC2), false opens mode 2 and leaves the patient empty although the second value is
    // NOMBRE CLI1.
    bool aplicaActor;
    const char* clave;  // touch search key; empty: cancelled
    const char* secundario;
    std::optional<qint32> numero;  // typed number; none: cancelled
    // Counted from 0: in the PorAbrir rows 1 picks the second order, A, and -1 closes the list
    // without a pick.
    int fila;                       // row picked among several
    std::vector<qint16> modos;
    QStringList prompts;
    const char* elegida;  // null: 0
    // The client and patient expected in the context after the call, not the ones given to it.
    const char* cliente;
    const char* paciente;
    int filas;  // rows the search listed; -1: no search
  };
  const QString ordenAbrir = QStringLiteral("Favor introduzca o escanee el número de orden a abrir");
  // The key O'NEIL% carries a quote and a percent sign, and must still list exactly the one order
  // of that client and come back unchanged in the context.
  const Caso casos[] = {
      {"cliente", B::PorCliente, false, "CLI1", "NOMBRE CLI1", {}, 1, {2}, {}, "B", "CLI1", "", 3},
      {"cliente cancelado", B::PorCliente, false, "", "", {}, 0, {2}, {}, nullptr, "", "", -1},
      {"financiados del cliente", B::FinanciadosCliente, false, "O'NEIL%", "NOMBRE", {}, 0, {2}, {}, "C", "O'NEIL%",
       "", 1},
      {"cliente y paciente con actor", B::ClientePaciente, true, "CLI1", "PAC2", {}, 0, {6}, {}, "F", "CLI1", "PAC2",
       2},
      {"cliente sin actor: el nombre no es paciente", B::ClientePaciente, false, "CLI1", "NOMBRE CLI1", {}, 0, {2}, {},
       "B", "CLI1", "", 1},
      {"detalle", B::PorDetalle, false, "E", "", {}, 0, {7}, {}, "E", "", "", 1},
      {"detalle cancelado", B::PorDetalle, false, "", "", {}, 0, {7}, {}, nullptr, "", "", -1},
      {"número", B::PorNumero, false, "", "", 0, 0, {}, {ordenAbrir}, "C", "", "", 1},
      {"número cancelado", B::PorNumero, false, "", "", {}, 0, {}, {ordenAbrir}, nullptr, "", "", -1},
      {"número que no existe", B::PorNumero, false, "", "", 999, 0, {}, {ordenAbrir}, nullptr, "", "", 0},
      {"factura", B::PorFactura, false, "", "", 77, 0, {}, {"Favor introduzca el número de factura"}, "E", "CLI1",
       "PAC1", 1},
      {"venta", B::PorVenta, false, "", "", 600, 0, {}, {"Favor introduzca el código de la venta"}, "D", "CLI1",
       "PAC1", 1},
      {"financiados del cliente y paciente dados", B::FinanciadosPreset, false, "", "", {}, 0, {}, {}, "A", "CLI1",
       "PAC1", 1},
      {"anterior sin orden", B::Anterior, false, "", "", {}, 0, {}, {}, "F", "CLI1", "PAC1", 1},
      {"por abrir, la segunda", B::PorAbrir, false, "", "", {}, 1, {}, {}, "A", "CLI1", "PAC1", 2},
      {"por abrir, cerrada la lista", B::PorAbrir, false, "", "", {}, -1, {}, {}, nullptr, "CLI1", "PAC1", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new search window double for each case, so peticiones and filas start empty and index 0
    // below belongs to this case.
    BusquedaDePrueba busqueda(&db_);
    busqueda.filaElegida = c.fila;
    // The two doubles live through the whole loop, so what they noted in the previous case is
    // cleared by hand.
    tactil_->modos.clear();
    dialogos_->prompts.clear();
    mensajes_.limpiar();
    // The key of the detail search is an order number.
    const QString clave = QString::fromUtf8(c.clave);
    // The table names an order by letter and id() gives its real number. An empty key is kept
    // empty, or the cancelled detail search would turn into a search.
    tactil_->clave = c.busqueda == B::PorDetalle && !clave.isEmpty() ? QString::number(id(c.clave)) : clave;
    tactil_->secundario = QString::fromUtf8(c.secundario);
    dialogos_->numero = c.numero;
    // A 0 in the table means the number of order C, known only at run time; 999, 77 and 600 are
    // typed as they stand.
    if (c.numero && *c.numero == 0) dialogos_->numero = id("C");
    ContextoBusquedaServicio ctx;
    ctx.idCliente = QStringLiteral("CLI1");
    ctx.idPaciente = QStringLiteral("PAC1");
    // These kinds start from an empty context, so a client or patient found there afterwards was
    // put there by Elegir. The other kinds keep the CLI1 and PAC1 set above.
    if (c.busqueda == B::PorCliente || c.busqueda == B::FinanciadosCliente || c.busqueda == B::ClientePaciente ||
        c.busqueda == B::PorDetalle || c.busqueda == B::PorNumero) {
      ctx.idCliente.clear();
      ctx.idPaciente.clear();
    }
    const qint32 n = BuscadorServiciosQt(db_).Elegir(nullptr, c.busqueda, ctx, c.aplicaActor);
    EXPECT_EQ(n, c.elegida ? id(c.elegida) : 0);
    EXPECT_EQ(tactil_->modos, c.modos);
    EXPECT_EQ(dialogos_->prompts, c.prompts);
    EXPECT_EQ(ctx.idCliente, QString::fromUtf8(c.cliente));
    EXPECT_EQ(ctx.idPaciente, QString::fromUtf8(c.paciente));
    EXPECT_TRUE(mensajes_.preguntas().empty());
    if (c.filas < 0) {
      EXPECT_TRUE(busqueda.peticiones.empty());
      continue;
    }
    // Must be an ASSERT, since index 0 is read next. It leaves the whole test, so later cases do
    // not run after a failure here.
    ASSERT_EQ(busqueda.peticiones.size(), 1u);
    const PeticionVentanaBusqueda& p = busqueda.peticiones[0];
    EXPECT_EQ(p.db, &db_);
    EXPECT_EQ(p.LimiteRegistro, 0);
    EXPECT_FALSE(p.NoAvisarSiNoSeEncontro);
    EXPECT_FALSE(p.MostrarSiempre);
    EXPECT_TRUE(p.TituloVentana.isEmpty());
    EXPECT_EQ(busqueda.filas[0].size(), c.filas);
  }
}

// A key that is no order number picks nothing.
TEST_P(ElegirServicio, UnaClaveQueNoEsNumeroNoEligeNada) {
  // 12X begins with digits and still picks nothing, so the whole text has to be a number; -4 and 0
  // are numbers but not above zero.
  for (const char* respuesta : {"", "ABC", "12X", "-4", "0"}) {
    SCOPED_TRACE(respuesta);
    BusquedaDePrueba busqueda;
    busqueda.respuesta = QString::fromLatin1(respuesta);
    ContextoBusquedaServicio ctx;
    EXPECT_EQ(BuscadorServiciosQt(db_).Elegir(nullptr, B::Todos, ctx, false), 0);
  }
  BusquedaDePrueba busqueda;
  // Blanks around the number are accepted: " 42 " gives 42.
  busqueda.respuesta = QStringLiteral(" 42 ");
  ContextoBusquedaServicio ctx;
  EXPECT_EQ(BuscadorServiciosQt(db_).Elegir(nullptr, B::Todos, ctx, false), 42);
}

VELMORA_EN_CADA_MOTOR(ElegirServicio);

}  // namespace
