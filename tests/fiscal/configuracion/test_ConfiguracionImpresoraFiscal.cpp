// The fiscal printer settings of a workstation: what a fresh one reads, how
// a value out of range is brought back, what saving derives and normalises,
// the shared variables on each engine and the sealed key password.
#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <memory>

#include "AyudaOpciones.h"
#include "EsquemaDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsZelVuzazir.h"
#include "companias/Compania.h"
#include "configuracion/ConfiguracionImpresoraFiscal.h"
#include "opciones/clsOpcionManager.h"

using namespace ayuda_opciones;
using Config = ConfiguracionImpresoraFiscal;

namespace {

// The branch values of the current company, kept in memory; a secret one
// sealed and handed back in the clear, as the company module keeps it.
class CompaniaEnMemoria : public ServiciosCompania {
 public:
  // One stored value: the tests below expect tipo 0 for the key password and 3 for a file, whose
  // path is then in archivo.
  struct Valor {
    qint32 tipo;
    QString texto;
    QString archivo;
  };
  // Public, so a test can look at the text exactly as stored, still sealed, or replace it without
  // going through EstablecerValorSede.
  QMap<QString, Valor> valores;
  // The object lends itself as the company service for as long as it lives. Config's static calls,
  // such as ClaveCFDI, take no company argument, so this is how they reach these values. The
  // destructor withdraws it, or the registry would keep a pointer to a dead object.
  CompaniaEnMemoria() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaEnMemoria() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  bool EstablecerValorSede(const QString& id, qint32 tipo, const QString& texto, qint32, const QString& ruta, QString&,
                           QString&) override {
    // An empty secret is stored as empty text rather than sealed, so "no value" stays
    // recognisable.
    valores[id] = {tipo, Compania::EsValorSecreto(id) && !texto.isEmpty() ? SecretosInstalacion::sellar(texto) : texto,
                   ruta};
    return true;
  }
  bool ValorSede(const QString& id, qint32& tipo, QString& texto, qint32&, QString&, QString, QString) override {
    if (!valores.contains(id)) return false;
    tipo = valores[id].tipo;
    texto = valores[id].texto;
    // Opens one layer only. Secret text that is not sealed goes back as it stands, and text sealed
    // twice comes back still sealed once, which leaves the second layer to the caller.
    if (Compania::EsValorSecreto(id) && SecretosInstalacion::esSellado(texto)) {
      const auto abierto = SecretosInstalacion::abrir(texto);
      // When the seal does not open, texto already holds the sealed text, so a caller must go by
      // the result and not by texto.
      if (!abierto) return false;
      texto = *abierto;
    }
    return true;
  }
};

// Each test gets its own instance, and with it an empty company store.
class ConfiguracionIF : public PruebaOpciones {
 protected:
  // The store loads what is planted before it is made.
  Config cargar() {
    clsOpcionManager o(zel);
    // With no database given, the two shared variables read as their factory values: the internal
    // number is incremented and no footer note is asked for.
    return Config::Cargar(zel, o, nullptr);
  }
  void guardar(const Config& c) {
    clsOpcionManager o(zel);
    // A fatal assertion needs a function returning void, and it leaves only this helper: after a
    // failed save the calling test goes on.
    ASSERT_TRUE(c.Guardar(zel, o, nullptr));
  }
  CompaniaEnMemoria compania;
};

// An Epson mode nobody wrote reads in two ways: 0 in the loaded settings, but 1 when asked for
// through ModoOperacionEpson, as the driver does. Saving the settings writes the 0, and from then
// on both agree, as the saving test below checks.
TEST_F(ConfiguracionIF, UnaEstacionSinNadaGuardadoLeeLosValoresDeFabrica) {
  const Config c = cargar();
  struct Caso {
    const char* que;
    qint32 leido;
    qint32 esperado;
  };
  // Flags are widened to qint32 so that they share one table with the numbers; the first column
  // names the setting in a failure message.
  const Caso casos[] = {
      {"habilitada", c.Habilitada, 0},
      {"tipo", c.Tipo, 1},
      {"puerto", c.Puerto, 1},
      {"ventas por oficina", c.VentasPorOficina, 1},
      {"punto de venta", c.PuntoDeVenta, 1},
      {"preguntar oficina", c.PreguntarVentasPorOficina, 1},
      {"preguntar punto", c.PreguntarPuntoDeVenta, 0},
      {"compartir", c.Compartir, 0},
      {"cierre caja", c.CierreCaja, 0},
      {"operacion caja", c.OperacionCaja, 0},
      {"columnas", c.ColumnasDisplay, 20},
      {"seriales", c.Seriales, 1},
      {"barcode", c.Barcode, 0},
      {"orden compra", c.ImprimirOrdenCompra, -1},
      {"epson sensor", c.EpsonSensorPapel, 1},
      {"epson modo", c.EpsonModoOperacion, 0},
      {"epson gaveta", c.EpsonAbrirGaveta, 1},
      {"bmc lineas", c.BMCLineasRenglon, 6},
      {"bmc clave", c.BMCClaveCajero, Config::kClaveCajeroPredeterminada},
      {"incrementar", c.IncrementarCorrelativoInterno, 1},
      {"nota pie", c.SolicitarNotaPie, 0},
  };
  for (const Caso& k : casos) EXPECT_EQ(k.leido, k.esperado) << k.que;
  EXPECT_EQ(c.EtiquetaOC, QStringLiteral("Ord. Compra:"));
  EXPECT_EQ(c.EpsonModelo, QStringLiteral("PF220"));
  // What the drivers read of values nobody wrote.
  EXPECT_EQ(Config::ModoOperacionEpson(zel), 1);
  EXPECT_TRUE(Config::Cache(zel));
  EXPECT_TRUE(Config::AbrirGavetaBematech(zel));
  EXPECT_EQ(Config::ProtocoloParaDevolucionBMC(zel), 0);
}

// A value out of range does not always go back to the factory one. Port 31 reads as the factory 1,
// but type 7 reads as 0 although the factory type is 1, and Seriales "2" reads as off although it
// is on by default. The rows beside them pin the accepted limits, such as type -1 and 5, port 30
// and cashier key 99999.
TEST_F(ConfiguracionIF, UnValorFueraDeRangoSeLeeComoDiceSuTabla) {
  struct Caso {
    const char* seccion;
    const char* nombre;
    const char* guardado;
    // Returns text, so that numeric settings and labels can be compared in the same way.
    std::function<QString(const Config&)> leer;
    const char* esperado;
  };
  const auto n = [](qint32 v) { return QString::number(v); };
  const Caso casos[] = {
      {"Impresora Fiscal", "IF Tipo", "7", [&](const Config& c) { return n(c.Tipo); }, "0"},
      {"Impresora Fiscal", "IF Tipo", "-2", [&](const Config& c) { return n(c.Tipo); }, "0"},
      {"Impresora Fiscal", "IF Tipo", "-1", [&](const Config& c) { return n(c.Tipo); }, "-1"},
      {"Impresora Fiscal", "IF Tipo", "5", [&](const Config& c) { return n(c.Tipo); }, "5"},
      {"Impresora Fiscal", "IF Puerto", "31", [&](const Config& c) { return n(c.Puerto); }, "1"},
      {"Impresora Fiscal", "IF Puerto", "0", [&](const Config& c) { return n(c.Puerto); }, "1"},
      {"Impresora Fiscal", "IF Puerto", "30", [&](const Config& c) { return n(c.Puerto); }, "30"},
      {"Impresora Fiscal", "Columnas Display", "18", [&](const Config& c) { return n(c.ColumnasDisplay); }, "20"},
      {"Impresora Fiscal", "Columnas Display", "16", [&](const Config& c) { return n(c.ColumnasDisplay); }, "16"},
      {"Impresora Fiscal", "Imprimir Orden Compra", "5", [&](const Config& c) { return n(c.ImprimirOrdenCompra); },
       "-1"},
      {"Impresora Fiscal", "Imprimir Orden Compra", "3", [&](const Config& c) { return n(c.ImprimirOrdenCompra); },
       "3"},
      {"Impresora Fiscal", "Incluir OC Etiqueta", "  O.C.  ", [](const Config& c) { return c.EtiquetaOC; }, "O.C."},
      {"Impresora Fiscal", "Seriales", "2", [&](const Config& c) { return n(c.Seriales); }, "0"},
      {"IFEPSON", "Modelo", "pt100", [](const Config& c) { return c.EpsonModelo; }, "PT100"},
      {"IFEPSON", "Modelo", "TM-T88", [](const Config& c) { return c.EpsonModelo; }, "PF220"},
      {"IFEPSON", "Modo Operacion SENIAT", "2", [&](const Config& c) { return n(c.EpsonModoOperacion); }, "0"},
      {"IFBEMATECH", "Incluir IVA", "2", [&](const Config& c) { return n(c.BematechIncluirIVA); }, "0"},
      {"IFBMC", "Modelo", "8", [&](const Config& c) { return n(c.BMCModelo); }, "0"},
      {"IFBMC", "Modelo", "7", [&](const Config& c) { return n(c.BMCModelo); }, "7"},
      {"IFBMC", "RECONOCEDATOSCLIENTE", "2", [&](const Config& c) { return n(c.BMCDatosCliente); }, "0"},
      {"IFBMC", "NOINCLUIDO", "3", [&](const Config& c) { return n(c.BMCModoTasas); }, "0"},
      {"IFBMC", "NOINCLUIDO", "2", [&](const Config& c) { return n(c.BMCModoTasas); }, "2"},
      {"IFBMC", "Lineas Renglon", "0", [&](const Config& c) { return n(c.BMCLineasRenglon); }, "6"},
      {"IFBMC", "Lineas Renglon", "7", [&](const Config& c) { return n(c.BMCLineasRenglon); }, "6"},
      {"IFBMC", "Copias", "5", [&](const Config& c) { return n(c.BMCCopias); }, "0"},
      {"IFBMC", "Clave Cajero", "100000", [&](const Config& c) { return n(c.BMCClaveCajero); }, "1"},
      {"IFBMC", "Clave Cajero", "-1", [&](const Config& c) { return n(c.BMCClaveCajero); }, "-1"},
      {"IFBMC", "Clave Cajero", "99999", [&](const Config& c) { return n(c.BMCClaveCajero); }, "99999"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.nombre) + " = " + k.guardado);
    // Nothing is cleared between rows, so values planted earlier may still be there; each row
    // therefore looks only at the field of its own setting.
    plantar(QString::fromLatin1(k.seccion), QString::fromLatin1(k.nombre), QString::fromLatin1(k.guardado));
    EXPECT_EQ(k.leer(cargar()), QString::fromLatin1(k.esperado));
  }
}

// The bad port and type are corrected on loading, so saving writes 1 and 0 over the planted 31 and
// 7. The blank label is set after loading, so it is the save itself that must put the factory text
// back.
TEST_F(ConfiguracionIF, GuardarDejaValoresValidosYLoQueSigueAlSubmodelo) {
  plantar(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Puerto"), QStringLiteral("31"));
  plantar(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Tipo"), QStringLiteral("7"));
  Config c = cargar();
  c.EtiquetaOC = QStringLiteral("   ");
  c.BMCModelo = 4;
  guardar(c);
  EXPECT_EQ(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Puerto")), QStringLiteral("1"));
  EXPECT_EQ(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("IF Tipo")), QStringLiteral("0"));
  EXPECT_EQ(leido(QStringLiteral("Impresora Fiscal"), QStringLiteral("Incluir OC Etiqueta")),
            QStringLiteral("Ord. Compra:"));

  struct Caso {
    qint32 modelo;
    const char* pais;
    const char* puntero;
    const char* noAck;
  };
  // Each model after 0 changes one derived value: 1 sets FORZARNOACK to 1, 3 sets PUNTEROTOTAL to
  // 3, and 4 sets PAIS to "pa". The same configuration is saved over and over, so a save must also
  // undo what the previous model left: going from 1 to 3 has to write FORZARNOACK back to 0.
  for (const Caso& k :
       {Caso{0, "ve", "4", "0"}, Caso{1, "ve", "4", "1"}, Caso{3, "ve", "3", "0"}, Caso{4, "pa", "4", "0"}}) {
    SCOPED_TRACE(k.modelo);
    c.BMCModelo = k.modelo;
    guardar(c);
    EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("PAIS")), QString::fromLatin1(k.pais));
    EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("PUNTEROTOTAL")), QString::fromLatin1(k.puntero));
    EXPECT_EQ(leido(QStringLiteral("IFBMC"), QStringLiteral("FORZARNOACK")), QString::fromLatin1(k.noAck));
  }

  // What was saved is what the next store, in any process, reads.
  c.Habilitada = true;
  c.Tipo = Config::kTipoEpson;
  c.Puerto = 3;
  c.Compartir = true;
  guardar(c);
  // Loading makes a new store, so these values come from what was written and not from the memory
  // of the store that saved them.
  const Config otra = cargar();
  EXPECT_TRUE(otra.Habilitada);
  EXPECT_EQ(otra.Tipo, Config::kTipoEpson);
  EXPECT_EQ(otra.Puerto, 3);
  EXPECT_TRUE(otra.Compartir);
  // The window's 320 mode, once saved, is what the driver reads too.
  EXPECT_EQ(Config::ModoOperacionEpson(zel), 0);
}

TEST_F(ConfiguracionIF, UnRegistroQueNoSePuedeEscribirSeDice) {
  Config c = cargar();
  // Differs from the factory port just loaded, so the save has a changed value to write.
  c.Puerto = 4;
  clsOpcionManager o(zel);
  // The root is broken after the settings are loaded and the store is made, so the false result
  // comes from writing and not from reading.
  romperRaiz(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(c.Guardar(zel, o, nullptr));
  // Put back before the fixture is torn down, so that its cleanup finds a working root.
  repararRaiz(HKEY_LOCAL_MACHINE);
}

// Issuer texts are trimmed and then compared in capitals, accents included: "  régimen general "
// must be stored as "RÉGIMEN GENERAL".
TEST_F(ConfiguracionIF, ElEmisorSeGuardaEnMayusculasYLaClaveSoloSellada) {
  Config c = cargar();
  c.Tipo = Config::kTipoCFDI;
  c.CFDIRegimen = QStringLiteral("  régimen general ");
  c.CFDICalle = QStringLiteral(" av. juárez ");
  guardar(c);
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_REG")].texto, QStringLiteral("RÉGIMEN GENERAL"));
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_CALL")].texto, QStringLiteral("AV. JUÁREZ"));
  EXPECT_EQ(cargar().CFDICalle, QStringLiteral("AV. JUÁREZ"));

  // With nothing stored there is no password, and an empty one is refused, so neither case can
  // pass for a real key.
  EXPECT_FALSE(Config::ClaveCFDI());
  EXPECT_FALSE(Config::GuardarClaveCFDI(QString()));
  ASSERT_TRUE(Config::GuardarClaveCFDI(QStringLiteral("cl4ve'del-sat")));
  // A reference to the stored entry, not a copy: the checks through it must come before the text
  // is replaced further down.
  const auto& guardada = compania.valores[QStringLiteral("CFDI_PWKEY")];
  EXPECT_EQ(guardada.tipo, 0);
  EXPECT_FALSE(guardada.texto.contains(QStringLiteral("cl4ve")));
  EXPECT_EQ(Config::ClaveCFDI().value_or(QString()), QStringLiteral("cl4ve'del-sat"));
  // Sealed once: whoever reads the stored text opens it once.
  EXPECT_EQ(SecretosInstalacion::abrir(guardada.texto).value_or(QString()), QStringLiteral("cl4ve'del-sat"));
  // Sealed under another installation's key, it opens to nothing, never to
  // the sealed text.
  compania.valores[QStringLiteral("CFDI_PWKEY")].texto =
      QStringLiteral("vsb1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_FALSE(Config::ClaveCFDI());
  // As an earlier version stored it, sealed twice: it still opens.
  compania.valores[QStringLiteral("CFDI_PWKEY")].texto =
      SecretosInstalacion::sellar(SecretosInstalacion::sellar(QStringLiteral("cl4ve'del-sat")));
  // ValorSede takes off the outer seal and hands back text that is still sealed, so ClaveCFDI has
  // to open the inner one itself to reach the password.
  EXPECT_EQ(Config::ClaveCFDI().value_or(QString()), QStringLiteral("cl4ve'del-sat"));

  // The path travels in the archivo argument, with tipo 3 in place of the key's 0.
  ASSERT_TRUE(Config::GuardarArchivoCFDI(QStringLiteral("CFDI_CER"), QStringLiteral("/tmp/a.cer")));
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_CER")].tipo, 3);
  EXPECT_EQ(compania.valores[QStringLiteral("CFDI_CER")].archivo, QStringLiteral("/tmp/a.cer"));
}

// The two variables every workstation shares, on each engine.
class VariablesIF : public PruebaConEsquema {
 protected:
  // Declared before zel, so the temporary environment exists when zel is built and outlives it.
  EntornoTemporal entorno;
  clsZelVuzazir zel;
};

TEST_P(VariablesIF, EncendidaSoloConUnoYAusenteComoSuValorDeFabrica) {
  struct Caso {
    std::optional<qint32> incremento;
    std::optional<qint32> nota;
    bool incrementa;
    bool pideNota;
  };
  // Only 1 means on: 0 and 2 both read as off, so a test for "not zero" would fail the third row.
  // An absent variable is not the same as 0, since the first row expects the increment to be on.
  const Caso casos[] = {
      {std::nullopt, std::nullopt, true, false}, {0, 1, false, true}, {2, 2, false, false}, {1, 0, true, false}};
  for (const Caso& k : casos) {
    // Clears the previous row's variables so that a nullopt row really finds them absent. In LIKE
    // a bare underscore matches any character; the escape makes it a literal one, so only names
    // starting with "IF_" go.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Valores WHERE idVariable LIKE 'IF!_%' ESCAPE '!'")));
    // The condition asks whether the optional has a value, not whether that value is zero, so a 0
    // is written too.
    if (k.incremento) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IF_INCCOR"), 1, {}, *k.incremento));
    if (k.nota) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IF_NOTAPIE"), 1, {}, *k.nota));
    clsOpcionManager o(zel);
    const Config c = Config::Cargar(zel, o, &db_);
    EXPECT_EQ(c.IncrementarCorrelativoInterno, k.incrementa);
    EXPECT_EQ(c.SolicitarNotaPie, k.pideNota);
  }
  clsOpcionManager o(zel);
  Config c = Config::Cargar(zel, o, &db_);
  // The last row left 1 and 0 stored. Saving the opposite of both means the reload below cannot
  // pass on leftovers.
  c.IncrementarCorrelativoInterno = false;
  c.SolicitarNotaPie = true;
  ASSERT_TRUE(c.Guardar(zel, o, &db_));
  const Config leida = Config::Cargar(zel, o, &db_);
  EXPECT_FALSE(leida.IncrementarCorrelativoInterno);
  EXPECT_TRUE(leida.SolicitarNotaPie);
}

VELMORA_EN_CADA_MOTOR(VariablesIF);

}  // namespace
