// The company's own tax id, as the company card and the first-company
// wizard take it for a company of each country, on the installation's own
// identities: stored in the form a customer's tax-id box gives it, and
// refused when the country's rules do not take it as a company's.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "ServiciosIdentidadFiscal.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/ImpuestosPais.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "seguridad/ReglasFichaCompania.h"

namespace {

struct Caso {
  const char* pais;
  const char* tecleado;
  const char* guardado;  // nullptr: refused
  int personeria;
};

// The customer's form of each, and what is no company's id.
const Caso kCasos[] = {
    {"VE", "j-12345678-4", "J12345678-4", 1},
    {"VE", "J-12345678-9", nullptr, 0},
    // A person's cédula is no company's id, but in the Dominican Republic.
    {"VE", "V12345678", nullptr, 0},
    {"DO", "1-01-12345-1", "101123451", 1},
    {"DO", "001-1234567-3", "001-1234567-3", 0},
    {"DO", "101123452", nullptr, 0},
    {"MX", "abc-010101-ab1", "ABC010101AB1", 1},
    {"MX", "ABC010101AB2", nullptr, 0},
    {"CO", "9001234568", "900123456-8", 1},
    {"CO", "900.123.456-8", nullptr, 0},
    {"PA", "155596713-2-2015 DV 59", "155596713-2-2015 DV 59", 1},
    {"PA", "155596713-2-2015", "155596713-2-2015", 1},
    {"PA", "ABC", nullptr, 0},
};

TEST(IdentificacionFiscalCompania, LaFichaDeCompaniaGuardaLaFormaDeUnCliente) {
  FabricaIdentidadFiscal fabrica;
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(std::string(k.pais) + " " + k.tecleado);
    DatosCompaniaFicha c;
    c.Descripcion = QStringLiteral("EMPRESA");
    c.Direccion = QStringLiteral("CALLE 1");
    c.idPais = QString::fromLatin1(k.pais);
    c.RIF = QString::fromUtf8(k.tecleado);
    const auto identidad = fabrica.Crear(c.idPais.toLower());
    ASSERT_NE(identidad, nullptr);
    const auto aviso = ReglasFichaCompania::Validar(c, nullptr, identidad.get());
    if (!k.guardado) {
      EXPECT_EQ(aviso.campo, ReglasFichaCompania::Campo::RIF);
      // The id named as a sentence names it, without the caption's colon.
      const QString nombre = identidad->NombreIdentificacionFiscal();
      EXPECT_EQ(aviso.texto, QStringLiteral("Este valor no se reconoce como un ") + nombre +
                                 QStringLiteral(" válido. Favor ingrese un ") + nombre + QStringLiteral(" Válido"));
      continue;
    }
    EXPECT_EQ(aviso.campo, ReglasFichaCompania::Campo::Ninguno);
    EXPECT_EQ(c.RIF, QString::fromUtf8(k.guardado));
    EXPECT_EQ(c.RIF, fabrica.FormatoImpreso(c.idPais.toLower(), QString::fromUtf8(k.tecleado)))
        << "as a customer's box shows it";
    EXPECT_EQ(c.Personeria, k.personeria);
  }
}

TEST(IdentificacionFiscalCompania, ElAsistenteLaRevisaComoLaFicha) {
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(std::string(k.pais) + " " + k.tecleado);
    AsistentePrimeraCompania::Entradas e;
    e.codigoPais = QString::fromLatin1(k.pais);
    e.ventas = {false, false, true};
    e.nombre = QStringLiteral("EMPRESA");
    e.codigo = QStringLiteral("EMP");
    e.rif = QString::fromUtf8(k.tecleado);
    // The rates the wizard proposes for the country, as its owner accepts them.
    const auto clases = ImpuestosPais::Clases(e.codigoPais);
    for (auto [texto, clase] : {std::pair{&e.ivaGeneral, 0}, std::pair{&e.ivaReducido, 1}, std::pair{&e.ivaAdicional, 2}})
      if (clases[clase].propuesta) *texto = clases[clase].propuesta->textoPorcentaje(QLocale());
    e.clave = e.claveRepetida = QStringLiteral("secreta");
    const auto a = AsistentePrimeraCompania::Revisar(e);
    if (!k.guardado) {
      EXPECT_EQ(a.control, AsistentePrimeraCompania::Control::RIF);
      EXPECT_TRUE(a.texto.startsWith(QStringLiteral("Este valor no se reconoce como un "))) << a.texto.toStdString();
      // The box keeps what was typed, to be corrected.
      EXPECT_EQ(e.rif, QString::fromUtf8(k.tecleado).trimmed().toUpper());
      continue;
    }
    EXPECT_TRUE(a.ok()) << a.texto.toStdString();
    EXPECT_EQ(e.rif, QString::fromUtf8(k.guardado));
  }
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
}

}  // namespace
