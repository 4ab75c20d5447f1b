// The first company of an installation: when it is still to be set up, the
// wizard's rules (suggested code, checks in order, DEF password, withdrawn
// sales windows) and how its answers become the company, on both engines.
#include <gtest/gtest.h>

#include "cinta/VentanasVentaCinta.h"
#include "CompaniasDePrueba.h"
#include "PaisDePrueba.h"
#include "SeguridadFalsa.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/CorrelativosSede.h"
#include "companias/ImpuestosPais.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "seguridad/CredencialesUsuario.h"

using namespace companias;
using Asistente = AsistentePrimeraCompania;

namespace {

TEST(AsistentePrimeraCompania, ElCodigoSugeridoTomaTresLetrasDeCadaPalabra) {
  struct Caso {
    const char* nombre;
    const char* codigo;
  };
  for (const Caso& c : {Caso{"INVERSIONES EL SOL, C.A.", "INVELSOLCA"}, Caso{"  inversiones el sol  ", "INVELSOL"},
                        Caso{"", ""}, Caso{"   ", ""},
                        // Two blanks make an empty word; a long name is cut to 12.
                        Caso{"AB  CD", "ABCD"}, Caso{"DISTRIBUIDORA NACIONAL DE ALIMENTOS", "DISNACDEALI"},
                        Caso{"ALIMENTOS DEL CENTRO OCCIDENTE PRIMERO", "ALIDELCENOCC"}}) {
    EXPECT_EQ(Asistente::CodigoDesdeNombre(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.codigo)) << c.nombre;
  }
}

TEST(AsistentePrimeraCompania, LasRevisionesFallanEnSuOrdenYNormalizanLoEscrito) {
  auto completas = [] {
    Asistente::Entradas e;
    e.codigoPais = QStringLiteral("VE");
    e.ventas = {false, false, true};
    e.nombre = QStringLiteral("ACME");
    e.codigo = QStringLiteral("ACME");
    e.rif = QStringLiteral("j-12345678-9");
    e.ivaGeneral = QStringLiteral("16");
    e.ivaReducido = QStringLiteral("8");
    e.clave = QStringLiteral("Secreta");
    e.claveRepetida = QStringLiteral("sECRETA");
    return e;
  };
  using C = Asistente::Control;
  struct Caso {
    const char* que;
    std::function<void(Asistente::Entradas&)> cambio;
    C control;
    const char* texto;
    bool balon;
  };
  const std::vector<Caso> casos{
      {"sin país (y todo lo demás vacío)",
       [](Asistente::Entradas& e) { e = {}; }, C::Pais, "Favor elija un país para continuar", false},
      {"sin ventanas de venta", [](Asistente::Entradas& e) { e.ventas = {false, false, false}; }, C::Ventas,
       "Favor seleccione al menos una de las ventanas de ventas que desea habilitar\r\n\r\nSi no está seguro en este "
       "momento, elija \"Ventas por Oficina\", Luego podrá cambiar su preferencia ajustando manualmente los permisos "
       "correspondientes",
       false},
      {"nombre de blancos", [](Asistente::Entradas& e) { e.nombre = QStringLiteral("   "); }, C::Nombre,
       "Debe introducir un valor en esta casilla", true},
      {"código de blancos", [](Asistente::Entradas& e) { e.codigo = QStringLiteral("  "); }, C::Codigo,
       "Debe introducir un código en esta casilla", true},
      {"sin identificación fiscal", [](Asistente::Entradas& e) { e.rif = QStringLiteral("  "); }, C::RIF,
       "Debe introducir la identificación fiscal de la empresa", true},
      {"IVA general vacío", [](Asistente::Entradas& e) { e.ivaGeneral.clear(); }, C::IvaGeneral,
       "Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como máximo", true},
      {"IVA general de 100", [](Asistente::Entradas& e) { e.ivaGeneral = QStringLiteral("100"); }, C::IvaGeneral,
       "Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como máximo", true},
      {"IVA reducido con dos decimales", [](Asistente::Entradas& e) { e.ivaReducido = QStringLiteral("8,25"); },
       C::IvaReducido, "Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como máximo", true},
      {"IVA reducido de letras", [](Asistente::Entradas& e) { e.ivaReducido = QStringLiteral("ocho"); },
       C::IvaReducido, "Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como máximo", true},
      {"las dos alícuotas iguales", [](Asistente::Entradas& e) { e.ivaReducido = QStringLiteral("16 %"); },
       C::IvaReducido, "Los valores de las alicuotas deben ser diferentes entre sí", true},
      {"fuera de Venezuela también se piden las tasas",
       [](Asistente::Entradas& e) {
         e.codigoPais = QStringLiteral("MX");
         e.ivaGeneral.clear();
         e.ivaReducido.clear();
       },
       C::IvaGeneral, "Introduzca un porcentaje mayor que 0 y menor que 100, con un decimal como máximo", true},
      {"contraseña más larga que la que acepta el inicio de sesión",
       [](Asistente::Entradas& e) { e.clave = e.claveRepetida = QString(CredencialesUsuario::kLongitudMaximaClave + 1, u'a'); },
       C::Clave, "La contraseña puede tener hasta 20 caracteres", true},
      {"contraseña del largo máximo",
       [](Asistente::Entradas& e) { e.clave = e.claveRepetida = QString(CredencialesUsuario::kLongitudMaximaClave, u'a'); },
       C::Ninguno, "", false},
      {"contraseñas distintas", [](Asistente::Entradas& e) { e.claveRepetida = QStringLiteral("otra"); }, C::Clave,
       "Las contraseñas en estas casillas no coinciden", true},
      {"contraseña vacía",
       [](Asistente::Entradas& e) {
         e.clave.clear();
         e.claveRepetida.clear();
       },
       C::Clave, "Debe introducir una contraseña para el usuario DEF", true},
      {"todo bien", [](Asistente::Entradas&) {}, C::Ninguno, "", false},
  };
  for (const Caso& c : casos) {
    Asistente::Entradas e = completas();
    c.cambio(e);
    const Asistente::Aviso a = Asistente::Revisar(e);
    EXPECT_EQ(a.control, c.control) << c.que;
    EXPECT_EQ(a.texto, QString::fromUtf8(c.texto)) << c.que;
    EXPECT_EQ(a.balon, c.balon) << c.que;
  }

  // Passwords typed in different letter case are the same, in lower case;
  // a name normalised on the way proposes its code again.
  Asistente::Entradas e = completas();
  e.nombre = QStringLiteral(" acme norte ");
  e.codigo = QStringLiteral("mi codigo");
  ASSERT_TRUE(Asistente::Revisar(e).ok());
  EXPECT_EQ(e.clave, QStringLiteral("secreta"));
  EXPECT_EQ(e.claveRepetida, QStringLiteral("secreta"));
  EXPECT_EQ(e.nombre, QStringLiteral("ACME NORTE"));
  EXPECT_EQ(e.codigo, QStringLiteral("ACMNOR"));
  // The tax id in capitals, and the rates as exact fractions.
  EXPECT_EQ(e.rif, QStringLiteral("J-12345678-9"));
  ASSERT_TRUE(e.tasaGeneral && e.tasaReducida);
  EXPECT_EQ(e.tasaGeneral->toString(), QStringLiteral("0.16"));
  EXPECT_EQ(e.tasaReducida->toString(), QStringLiteral("0.08"));
  e.ivaGeneral = QStringLiteral("12,5");
  ASSERT_TRUE(Asistente::Revisar(e).ok());
  EXPECT_EQ(e.tasaGeneral->toString(), QStringLiteral("0.125"));
  e.codigo = QStringLiteral("mi codigo");
  ASSERT_TRUE(Asistente::Revisar(e).ok());
  EXPECT_EQ(e.codigo, QStringLiteral("MI_CODIGO"));

  // Asked for the password alone, nothing else is checked.
  Asistente::Entradas sola;
  sola.soloClave = true;
  sola.clave = sola.claveRepetida = QStringLiteral("x");
  EXPECT_TRUE(Asistente::Revisar(sola).ok());
}

TEST(AsistentePrimeraCompania, CadaPaisPideSusTasasYAceptaLasQuePropone) {
  struct Caso {
    const char* pais;
    // The percents proposed for the general, reduced and third class; an
    // empty one is a class the country's company is not asked.
    std::array<const char*, 3> propuestas;
  };
  for (const Caso& c : {Caso{"VE", {"16", "8", ""}}, Caso{"DO", {"18", "16", ""}}, Caso{"mx", {"16", "8", "0"}},
                        Caso{"CO", {"19", "5", ""}}, Caso{"PA", {"7", "10", "15"}}}) {
    SCOPED_TRACE(c.pais);
    const QString pais = QString::fromLatin1(c.pais);
    const auto clases = ImpuestosPais::Clases(pais);
    Asistente::Entradas e;
    e.codigoPais = pais;
    e.ventas = {true, false, false};
    e.nombre = e.codigo = e.rif = QStringLiteral("ACME");
    e.clave = e.claveRepetida = QStringLiteral("x");
    const std::array<QString*, 3> cajas{&e.ivaGeneral, &e.ivaReducido, &e.ivaAdicional};
    for (size_t i = 0; i < 3; ++i) {
      const bool pide = *c.propuestas[i] != '\0';
      EXPECT_EQ(Asistente::PideTasa(pais, static_cast<int>(i)), pide) << i;
      ASSERT_EQ(clases[i].propuesta.has_value(), pide) << i;
      if (pide) {
        EXPECT_EQ(clases[i].propuesta->textoPorcentaje(QLocale::c()), QString::fromLatin1(c.propuestas[i])) << i;
        *cajas[i] = clases[i].propuesta->textoPorcentaje(QLocale::c());
      }
    }
    ASSERT_TRUE(Asistente::Revisar(e).ok());
    const std::array<std::optional<TasaImpuesto>*, 3> tasas{&e.tasaGeneral, &e.tasaReducida, &e.tasaAdicional};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(*tasas[i], clases[i].propuesta) << i;

    // Two classes at one rate are refused where the second is asked.
    e.ivaReducido = e.ivaGeneral;
    EXPECT_EQ(Asistente::Revisar(e).control, Asistente::Control::IvaReducido);
  }
  // Mexico's zero rate is a rate; a zero anywhere else is a class left
  // without tax.
  EXPECT_EQ(Asistente::LeerPorcentaje(QStringLiteral("0"), true), TasaImpuesto());
  EXPECT_FALSE(Asistente::LeerPorcentaje(QStringLiteral("0")));
  EXPECT_FALSE(Asistente::PideTasa(QString(), 0));
}

TEST(AsistentePrimeraCompania, LaContrasenaDeDEFSoloSeDaPorGuardadaCuandoSeGuardo) {
  MensajesGuionados mensajes;
  {
    // The credential services not installed: they say so, and nothing is claimed.
    EXPECT_FALSE(Asistente::GuardarClaveDEF(QStringLiteral("clave")));
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("El cambio de contraseña no está disponible en esta instalación."));
  }
  SeguridadFalsa seguridad;
  struct Caso {
    SeguridadFalsa::Modo modo;
    bool resultado;
  };
  for (const Caso& c : {Caso{SeguridadFalsa::Modo::Falla, false}, Caso{SeguridadFalsa::Modo::NoGuardaPeroDiceQueSi, false},
                        Caso{SeguridadFalsa::Modo::Guarda, true}}) {
    mensajes.limpiar();
    seguridad.modo = c.modo;
    EXPECT_EQ(Asistente::GuardarClaveDEF(QStringLiteral("clave")), c.resultado);
    EXPECT_EQ(mensajes.preguntas().size(), c.resultado ? 0u : 1u);
  }
  EXPECT_EQ(seguridad.claves.value(QStringLiteral("DEF")), QStringLiteral("clave"));
}

class PruebaPrimeraCompania : public PruebaCompanias {
 protected:
  RespuestasPrimeraCompania respuestas(const QString& codigo = QStringLiteral("ACME")) {
    return {codigo, QStringLiteral("ACME C.A."), QStringLiteral("MX"), QString(), QString(), QString()};
  }
};

TEST_P(PruebaPrimeraCompania, SeNecesitaMientrasNingunaCompaniaTengaNombre) {
  EXPECT_TRUE(PrimeraCompania::Necesaria(db_));
  empresa(db(), {QStringLiteral("X"), QStringLiteral("   "), false});
  EXPECT_TRUE(PrimeraCompania::Necesaria(db_));
  // An inactive company with a name is a company: the card, not the wizard.
  empresa(db(), {QStringLiteral("Y"), QStringLiteral("YA EXISTE"), false});
  EXPECT_FALSE(PrimeraCompania::Necesaria(db_));
}

TEST_P(PruebaPrimeraCompania, LaCompaniaDEFSinNombreTomaElCodigoYLosDatosDelAsistente) {
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, respuestas()));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Descripcion, idPais, idMoneda, Activo FROM Companias")),
            QStringList{QStringLiteral("ACME|ACME C.A.|MX|MXN|1")});
  // Its branch, and the branch's numbering, followed the code.
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idCompaniaSede, Inv FROM CompaniasSede")),
            QStringList{QStringLiteral("ACME|DEF|DEF")});
  EXPECT_EQ(leer(QStringLiteral("SELECT DISTINCT idCompania, idSedeCompania FROM Correlativo")),
            QStringList{QStringLiteral("ACME|DEF")});
  EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) FROM Correlativo")), QStringList{QStringLiteral("12")});
  EXPECT_FALSE(PrimeraCompania::Necesaria(db_));
}

TEST_P(PruebaPrimeraCompania, ElCodigoDEFSeQuedaYSinCompaniaDEFSeCreaConSuSedeYCorrelativos) {
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, respuestas(QStringLiteral("DEF"))));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Descripcion, Activo FROM Companias")),
            QStringList{QStringLiteral("DEF|ACME C.A.|1")});

  // A database whose unnamed company has gone: everything is created.
  ejecutar(QStringLiteral("DELETE FROM Companias"));
  ejecutar(QStringLiteral("DELETE FROM Inventarios"));
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, respuestas()));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, Activo FROM Companias")), QStringList{QStringLiteral("ACME|1")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idCompaniaSede, Inv, Descripcion, AplicaVelmoraWeb, Grupo FROM "
                                "CompaniasSede")),
            QStringList{QStringLiteral("ACME|DEF|DEF|Sede Principal|1|Empresas")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idInventario FROM Inventarios")), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) FROM Correlativo WHERE idCompania = 'ACME'")),
            QStringList{QStringLiteral("12")});
}

TEST_P(PruebaPrimeraCompania, UnaCompaniaVenezolanaEmpiezaConSuIVAYElBolivarActual) {
  RespuestasPrimeraCompania r = respuestas();
  r.pais = QStringLiteral("VE");
  r.RIF = QStringLiteral("J-12345678-9");
  r.ivaGeneral = TasaImpuesto::desdeCienMillonesimas(16000000);
  r.ivaReducido = TasaImpuesto::desdeCienMillonesimas(8000000);
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, RIF, idPais, idMoneda FROM Companias")),
            QStringList{QStringLiteral("ACME|J-12345678-9|VE|VES")});
  EXPECT_EQ(leer(QStringLiteral("SELECT idImpuesto, Siglas, Clase, IndiceClase, Activo, Visible FROM Impuestos "
                                "ORDER BY IndiceClase")),
            (QStringList{QStringLiteral("IVA_160|IVA|ALICUOTA GENERAL|0|1|1"),
                         QStringLiteral("IVA_080|IVA|ALICUOTA REDUCIDA|1|1|1")}));
  // The rates are exact on both engines.
  const QStringList tasas = leer(QStringLiteral("SELECT Alicuota FROM Impuestos ORDER BY IndiceClase"));
  ASSERT_EQ(tasas.size(), 2);
  EXPECT_EQ(TasaImpuesto::leerInvariante(tasas[0]), TasaImpuesto::desdeCienMillonesimas(16000000));
  EXPECT_EQ(TasaImpuesto::leerInvariante(tasas[1]), TasaImpuesto::desdeCienMillonesimas(8000000));

  // A class whose rate the installation already set keeps it.
  ejecutar(QStringLiteral("UPDATE Companias SET Descripcion = NULL"));
  r.ivaGeneral = TasaImpuesto::desdeCienMillonesimas(15000000);
  ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
  EXPECT_EQ(leer(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE Activo = 1 ORDER BY IndiceClase")),
            (QStringList{QStringLiteral("IVA_160"), QStringLiteral("IVA_080")}));
}

// The company's person type is stored as the company card stores it, from
// what its country's identity says of the tax id the wizard took: a legal
// person's id 1, a natural person's (a Dominican cédula, a Mexican
// person's RFC, a Colombian NIT of a cédula) 0, and an id the country does
// not take 0.
TEST_P(PruebaPrimeraCompania, GuardaLaPersoneriaDeSuIdentificacionEnCadaPais) {
  PaisDePrueba identidades;
  struct Caso {
    const char* pais;
    const char* rif;
    int personeria;
  };
  const Caso casos[] = {
      {"VE", "J12345678-4", 1},   {"VE", "V12345678-1", 0},   {"VE", "J12345678-9", 0},
      {"DO", "101123451", 1},     {"DO", "001-1234567-3", 0}, {"MX", "ABC010101AB1", 1},
      {"MX", "GODE561231GR8", 0}, {"CO", "900123456-8", 1},   {"CO", "12345678-8", 0},
      {"PA", "155596713-2-2015 DV 59", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + " " + c.rif);
    // A company of a person first: the type is written, not kept.
    ejecutar(QStringLiteral("UPDATE Companias SET Descripcion = NULL, Personeria = %1").arg(1 - c.personeria));
    RespuestasPrimeraCompania r = respuestas();
    r.pais = QString::fromLatin1(c.pais);
    r.RIF = QString::fromLatin1(c.rif);
    ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
    EXPECT_EQ(leer(QStringLiteral("SELECT RIF, Personeria FROM Companias")),
              QStringList{QString::fromLatin1(c.rif) + u'|' + QString::number(c.personeria)});
  }
}

// A Dominican shop invoices in fiscal vouchers: its branch starts with the
// tax-credit series (B01) for the customers registered as taxpayers and the
// final-consumer series (B02) for the others, and with the debit-note (B03)
// and credit-note (B04) series for every customer, each at its first
// number, prefixed with its code and awaiting the range the DGII
// authorises; a company of any other country starts with the default
// series alone. The same whether the wizard names the unnamed company or
// makes a new one, and answering the wizard again adds nothing.
TEST_P(PruebaPrimeraCompania, UnaCompaniaDominicanaEmpiezaConSusSeriesDeComprobantes) {
  const QString series = QStringLiteral(
      "SELECT idDocumento, idSedeCompania, Serie, COALESCE(Prefijo, '-'), Correlativo, Manual, RequiereControl, "
      "ResolucionActiva, COALESCE(TipoCliente, -1), DescripcionDocumento FROM Correlativo WHERE idCompania = 'ACME' "
      "AND idDocumento IN (0, 5, 6) ORDER BY idDocumento, Serie");
  const QStringList def{QStringLiteral("0|DEF|DEF|-|1|0|1|0|-1|Factura"),
                        QStringLiteral("5|DEF|DEF|-|1|0|1|0|-1|Nota de Debito Venta"),
                        QStringLiteral("6|DEF|DEF|-|1|0|1|0|-1|Nota de Crédito Venta")};
  const QStringList dominicana{QStringLiteral("0|DEF|B01|B01|1|0|1|0|1|Factura de Crédito Fiscal"),
                               QStringLiteral("0|DEF|B02|B02|1|0|1|0|0|Factura de Consumo"), def[0],
                               QStringLiteral("5|DEF|B03|B03|1|0|1|0|-1|Nota de Débito"), def[1],
                               QStringLiteral("6|DEF|B04|B04|1|0|1|0|-1|Nota de Crédito"), def[2]};
  struct Caso {
    const char* pais;
    QStringList series;
  };
  const Caso casos[] = {
      {"DO", dominicana}, {"do", dominicana}, {"VE", def}, {"MX", def}, {"CO", def}, {"PA", def},
  };
  for (const Caso& c : casos) {
    for (const bool nueva : {false, true}) {
      SCOPED_TRACE(std::string(c.pais) + (nueva ? " new company" : " unnamed company"));
      ejecutar(QStringLiteral("DELETE FROM Companias"));
      if (!nueva) {
        ejecutar(QStringLiteral("INSERT INTO Companias (idCompania, Activo) VALUES ('DEF', 1)"));
        ejecutar(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'DEF', "
                                "'DEF')"));
        ASSERT_TRUE(CorrelativosSede::CrearCorrelativosSede(db_, QStringLiteral("DEF"), QStringLiteral("DEF")));
      }
      RespuestasPrimeraCompania r = respuestas();
      r.pais = QString::fromLatin1(c.pais);
      ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
      EXPECT_EQ(leer(series), c.series);
      ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
      EXPECT_EQ(leer(series), c.series) << "answered twice";
      // Every other kind keeps its one default series.
      EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) FROM Correlativo WHERE idCompania = 'ACME' AND "
                                    "idDocumento NOT IN (0, 5, 6)")),
                QStringList{QStringLiteral("9")});
    }
  }
}

TEST_P(PruebaPrimeraCompania, UnFalloNoDejaNadaEscrito) {
  // No unnamed company to fill: company, branch and numbering are written
  // anew, and the numbering cannot be.
  ejecutar(QStringLiteral("DELETE FROM Companias"));
  ejecutar(QStringLiteral("DROP TABLE Correlativo"));
  RespuestasPrimeraCompania r = respuestas();
  r.ivaGeneral = TasaImpuesto::desdeCienMillonesimas(16000000);
  r.ivaReducido = TasaImpuesto::desdeCienMillonesimas(8000000);
  EXPECT_FALSE(PrimeraCompania::Registrar(db_, r));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_TRUE(leer(QStringLiteral("SELECT idCompania FROM Companias")).isEmpty());
  EXPECT_TRUE(leer(QStringLiteral("SELECT idCompania FROM CompaniasSede")).isEmpty());
  EXPECT_TRUE(leer(QStringLiteral("SELECT idImpuesto FROM Impuestos")).isEmpty());
  // The database object told the user, once the transaction was over.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST_P(PruebaPrimeraCompania, LasVentanasDeVentaNoElegidasSeRetiranDeTodosLosGrupos) {
  permisos(db(), {20033, 26120, 20069, 100});
  struct Caso {
    std::array<bool, 3> ventas;
    const char* quedan;
  };
  for (const Caso& c : {Caso{{false, false, true}, "100,20069"}, Caso{{true, true, true}, "100,20033,20069,26120"},
                        Caso{{true, false, false}, "100,20033"}}) {
    ejecutar(QStringLiteral("DELETE FROM Permisos"));
    permisos(db(), {20033, 26120, 20069, 100});
    Asistente::AplicarPermisosVentas(db_, c.ventas);
    EXPECT_EQ(leer(QStringLiteral("SELECT DISTINCT Permiso FROM Permisos ORDER BY Permiso")).join(u','),
              QString::fromLatin1(c.quedan));
    EXPECT_EQ(leer(QStringLiteral("SELECT COUNT(*) FROM Permisos")).first().toInt(),
              2 * (QString::fromLatin1(c.quedan).count(u',') + 1));
    // The choice stays for the ribbon, which an administrator sees too.
    const VentanasVentaCinta v = VentanasVentaCinta::Leer(db_);
    EXPECT_EQ((std::array<bool, 3>{v.tienda, v.restaurant, v.oficina}), c.ventas);
  }
}

VELMORA_EN_CADA_MOTOR(PruebaPrimeraCompania);

}  // namespace
