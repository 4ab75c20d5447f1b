// Programming a BMC / HKA printer for this system on the simulated
// printer: the payment means, the display's idle text, the flags by maker
// and model, and the data input; frame by frame.
#include "PruebaBMC.h"

namespace {

using F = SimuladorBMC::Falla;

// Checks the exact order of the frames that prepare a printer for this system. The driver first
// reads the rates with "S3", which also tell it the maker, then programs the payment means, the
// display text and the flags, asking for a choice where the hardware varies. A callback installed
// by the fixture plays the person choosing, and the simulated printer records each command or
// refuses one of them. The first failure stops the sequence.
const QStringList kTasasHKA{QStringLiteral("11200"), QStringLiteral("10800"), QStringLiteral("12200"),
                            QStringLiteral("12345678")};
// With the same columns and model as an HKA row, these rates alone switch the driver to the short
// BMC sequence. They differ in the leading digit and in the letter inside the last string.
const QStringList kTasasBMC{QStringLiteral("21200"), QStringLiteral("20800"), QStringLiteral("22200"),
                            QStringLiteral("1234A678")};

// Each one is "PE", a two-digit code and a name padded to 14 characters; the padding is part of
// the expected frame.
const QList<QByteArray> kMedios{"PE01Efectivo      ", "PE03Vueltos(Red.) ", "PE05Cheque        ",
                                "PE06Pago          ", "PE09Tarj Debito   ", "PE13Tarj Credito  "};

QList<QByteArray> Mas(QList<QByteArray> a, const QList<QByteArray>& b) {
  a += b;
  return a;
}

class ProgramacionBMCTest : public PruebaBMC {
 protected:
  std::unique_ptr<ImpresoraBMC> Programable(const AjustesBMC& a, std::deque<qint32> elecciones) {
    auto d = Driver(a);
    // Stored in the fixture because the callback runs later, when this function and its parameter
    // are gone.
    elecciones_ = std::move(elecciones);
    titulos.clear();
    // Answers in the order in which the questions arrive, and gives 0, nothing chosen, once the
    // prepared answers run out. The titles are kept so that tests can count the questions.
    d->EstablecerElector([this](const QString& titulo, const QStringList&, qint32 predeterminada) {
      titulos << titulo;
      EXPECT_EQ(predeterminada, 1);
      if (elecciones_.empty()) return 0;
      const qint32 r = elecciones_.front();
      elecciones_.pop_front();
      return r;
    });
    return d;
  }
  static AjustesBMC Ajustes(int columnas, int modelo) {
    AjustesBMC a;
    a.ColumnasDisplay = columnas;
    a.Modelo = modelo;
    return a;
  }

  QStringList titulos;
  std::deque<qint32> elecciones_;
};

// A commercial name is preferred over the fiscal one. A short name is centred with any odd blank
// on the right: "X" in 20 columns gets 9 before and 10 after. Accents are removed, so "Ñandú" goes
// as "Nandu".
TEST_F(ProgramacionBMCTest, LasOrdenesPorFabricanteYModelo) {
  struct Caso {
    const char* nombre;
    QStringList tasas;
    int columnas, modelo;
    QString fiscal, comercial;
    // The first answer concerns the display: 1 sends "PJ2900", 2 sends "PJ2901" and 3 leaves flag
    // 29 out. The second sets flag 14, where 1 gives "PJ1401" and 2 gives "PJ1403".
    std::deque<qint32> elecciones;
    // "PJ" is followed by two digits of flag and two of value, so "PJ1900" sets flag 19 to 00.
    // Order matters, since the lists are compared whole.
    QList<QByteArray> despues;  // after "S3" and the payment means
    int preguntas;
  };
  const Caso casos[] = {
      // BMC: the means, the display and flag 18 only, nothing asked.
      {"BMC", kTasasBMC, 20, 0, QStringLiteral("Empresa Fiscal C.A."), QString(), {},
       {"PIEmpresa Fiscal C.A. ", "PJ1801"}, 0},
      {"HKA", kTasasHKA, 16, 0, QStringLiteral("Nombre Fiscal"), QStringLiteral("Bodega Sol"), {1, 1},
       {"PI   Bodega Sol   ", "PJ2900", "PJ1801", "PJ1901", "PJ0100", "PJ1401", "PJ2000", "PJ2100", "PJ2200",
        "PJ2301", "PJ2400", "PJ2800", "PJ3100"},
       2},
      // A name longer than the display goes whole (up to 50) and flag 19
      // says so; an extended model takes flags 9 and 41 and ends with 36.
      {"HKA extendida", kTasasHKA, 20, 4, QString(), QStringLiteral("Comercializadora Los Andes 123"), {3, 2},
       {"PIComercializadora Los Andes 123", "PJ1801", "PJ1900", "PJ0100", "PJ1403", "PJ0900", "PJ2100", "PJ4100",
        "PJ2301", "PJ2400", "PJ2800", "PJ3100", "PJ3610"},
       2},
      // Nothing chosen counts as the first option.
      {"HKA sin elegir", kTasasHKA, 20, 5, QStringLiteral("Ñandú S.A."), QString(), {0, 0},
       {"PI     Nandu S.A.     ", "PJ2900", "PJ1801", "PJ1901", "PJ0100", "PJ1401", "PJ0900", "PJ2100", "PJ4100",
        "PJ2301", "PJ2400", "PJ2800", "PJ3100", "PJ3610"},
       2},
      {"HKA visor Aclas", kTasasHKA, 20, 0, QStringLiteral("X"), QString(), {2, 1},
       {"PI         X          ", "PJ2901", "PJ1801", "PJ1901", "PJ0100", "PJ1401", "PJ2000", "PJ2100", "PJ2200",
        "PJ2301", "PJ2400", "PJ2800", "PJ3100"},
       2},
      // Exactly the display's width still counts as short; one more is long.
      {"justo al ancho", kTasasHKA, 20, 0, QStringLiteral("Abasto La Esquina CA"), QString(), {3, 1},
       {"PIAbasto La Esquina CA", "PJ1801", "PJ1901", "PJ0100", "PJ1401", "PJ2000", "PJ2100", "PJ2200", "PJ2301",
        "PJ2400", "PJ2800", "PJ3100"},
       2},
      {"uno de mas", kTasasHKA, 20, 0, QStringLiteral("Abasto La Esquina C.A"), QString(), {3, 1},
       {"PIAbasto La Esquina C.A", "PJ1801", "PJ1900", "PJ0100", "PJ1401", "PJ2000", "PJ2100", "PJ2200", "PJ2301",
        "PJ2400", "PJ2800", "PJ3100"},
       2},
      {"nombre de 50", kTasasBMC, 20, 0, QString(60, QLatin1Char('N')), QString(), {},
       {QByteArray("PI") + QByteArray(50, 'N'), "PJ1801"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    sim.Tasas(c.tasas);
    auto d = Programable(Ajustes(c.columnas, c.modelo), c.elecciones);
    EXPECT_TRUE(d->PreconfigurarVelmora(c.fiscal, c.comercial));
    const QList<QByteArray> esperados = Mas(Mas({"S3"}, kMedios), c.despues);
    EXPECT_EQ(Comandos(), esperados);
    QList<QByteArray> tramas;
    for (const QByteArray& x : esperados) tramas << SimuladorBMC::Trama(x);
    // The raw frames are compared as well, so framing errors and repeated frames show up too.
    EXPECT_EQ(sim.Tramas(), tramas);
    EXPECT_EQ(titulos.size(), c.preguntas);
  }
}

// Programming is not undone on failure: orders accepted before the failing one remain in the
// printer, and those after it are never sent.
TEST_F(ProgramacionBMCTest, LaPrimeraOrdenFallidaTerminaLaProgramacion) {
  struct Caso {
    const char* nombre;
    QByteArray comando;
    F falla;
    QByteArray ultimo;
  };
  const Caso casos[] = {
      {"medio rechazado", "PE05", F::Rechazo, "PE05Cheque        "},
      {"visor rechazado", "PI", F::Rechazo, "PI     Bodega Sol     "},
      {"bandera rechazada", "PJ19", F::Rechazo, "PJ1901"},
      // Not a read: a lost answer is not sent again, the work stops.
      {"bandera sin respuesta", "PJ18", F::PerderRespuesta, "PJ1801"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    sim.Tasas(kTasasHKA);
    auto d = Programable(Ajustes(20, 0), {1, 1});
    sim.GuionarComando(c.comando, c.falla);
    EXPECT_FALSE(d->PreconfigurarVelmora(QString(), QStringLiteral("Bodega Sol")));
    const QList<QByteArray> cs = Comandos();
    ASSERT_FALSE(cs.isEmpty());
    EXPECT_EQ(cs.last(), c.ultimo);
    // One occurrence means that the failed order was not retried, even when only its answer was
    // lost.
    EXPECT_EQ(cs.count(c.ultimo), 1);
  }
}

TEST_F(ProgramacionBMCTest, SinTasasNoSeProgramaNada) {
  // A reply with one rate instead of four is not enough to determine the configuration, so the
  // driver stops after "S3" and tells the operator.
  sim.Tasas({QStringLiteral("11200")});
  auto d = Programable(Ajustes(20, 0), {});
  EXPECT_FALSE(d->PreconfigurarVelmora(QStringLiteral("A"), QStringLiteral("B")));
  EXPECT_EQ(Comandos(), QList<QByteArray>{"S3"});
  EXPECT_TRUE(operador.Pregunto(QStringLiteral("Error al determinar configuración de impresora")));
}

TEST_F(ProgramacionBMCTest, LaEntradaDeDatos) {
  struct Caso {
    const char* nombre;
    qint32 eleccion;
    F falla;
    bool ok;
    // The chosen label is returned even when the printer refuses the order, as the last row shows.
    // Callers must go by the return value and not by whether this text is filled.
    QString salida;
    QList<QByteArray> comandos;
    bool aviso;
  };
  const Caso casos[] = {
      {"RS232", 1, F::Ninguna, true, QStringLiteral("Entrada RS232 (PC)"), {"PJ4800"}, true},
      {"USB", 2, F::Ninguna, true, QStringLiteral("Entrada USB Tipo B"), {"PJ4801"}, true},
      {"sin elegir", 0, F::Ninguna, false, QString(), {}, false},
      {"rechazada", 2, F::Rechazo, false, QStringLiteral("Entrada USB Tipo B"), {"PJ4801"}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sim.Olvidar();
    operador.preguntas.clear();
    auto d = Programable(Ajustes(20, 0), {c.eleccion});
    // Scripted only for a real fault, so the other rows run against a printer behaving normally.
    if (c.falla != F::Ninguna) sim.GuionarComando("PJ48", c.falla);
    QString salida;
    EXPECT_EQ(d->PreConfigurarEntrada(salida), c.ok);
    EXPECT_EQ(salida, c.salida);
    EXPECT_EQ(Comandos(), c.comandos);
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Selección de entrada de datos")});
    EXPECT_EQ(operador.Pregunto(QStringLiteral("La programación de la impresora se envió con éxito")), c.aviso);
  }
}

// Nobody at the workstation (batch, the queue server): no choice dialog is
// shown; the flags take their first options and no input is chosen.
TEST_F(ProgramacionBMCTest, DesatendidaNadaSeElige) {
  // This switch is global to the process, not to the driver, and has to be on before the calls
  // that would ask.
  ServicioMensajes::establecerDesatendido(true);
  sim.Tasas(kTasasHKA);
  {
    // Driver() is used instead of Programable, so no callback supplies the choices and the
    // unattended path has to decide.
    auto d = Driver(Ajustes(20, 0));
    QString salida;
    EXPECT_FALSE(d->PreConfigurarEntrada(salida));
    EXPECT_TRUE(Comandos().isEmpty());
    EXPECT_TRUE(d->PreconfigurarVelmora(QStringLiteral("Bodega Sol"), QString()));
  }
  // Restored for the tests that follow. The checks above are EXPECT rather than ASSERT, so a
  // failure among them does not leave the function before this line.
  ServicioMensajes::establecerDesatendido(false);
  const QList<QByteArray> c = Comandos();
  // These are the same orders that answering 1 to both questions produces.
  EXPECT_TRUE(c.contains("PJ2900"));
  EXPECT_TRUE(c.contains("PJ1401"));
}

}  // namespace
