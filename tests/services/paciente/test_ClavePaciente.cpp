// The patient key of each kind of subject, from what the card holds, and
// the clinical history number as it is filed.
#include <gtest/gtest.h>

#include "clinica/ClavePaciente.h"
#include "clinica/NumeroHistoria.h"

namespace {

DatosPaciente persona(const char* nombre) {
  DatosPaciente d;
  d.TipoActor = DatosPaciente::Persona;
  d.Nombre = QString::fromUtf8(nombre);
  return d;
}
DatosPaciente equipo(const char* tipo, const char* modelo, const char* serial) {
  DatosPaciente d;
  d.TipoActor = DatosPaciente::Equipo;
  d.TipoEquipo = QString::fromUtf8(tipo);
  d.Modelo = QString::fromUtf8(modelo);
  d.Serial = QString::fromUtf8(serial);
  return d;
}
DatosPaciente vehiculo(const char* placas, const char* anio, const char* marca, const char* color) {
  DatosPaciente d;
  d.TipoActor = DatosPaciente::Vehiculo;
  d.Placas = QString::fromUtf8(placas);
  d.Anio = QString::fromUtf8(anio);
  d.MarcaModelo = QString::fromUtf8(marca);
  d.Color = QString::fromUtf8(color);
  return d;
}

TEST(ClavePaciente, ComposicionPorTipoDeActor) {
  struct Caso {
    DatosPaciente datos;
    const char* clave;
  };
  const Caso casos[] = {
      // A person: the name, upper case and trimmed.
      {persona("  maría  pérez "), "MARÍA  PÉREZ"},
      {persona("ana"), "ANA"},
      // Cut to the box's 30 characters.
      {persona("abcdefghijklmnopqrstuvwxyz0123456789"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
      // An appliance: three letters of the type, the model as typed (one
      // blank between its words) and the serial without blanks; an empty
      // serial leaves the trailing blank.
      {equipo("NEVERA", "x 200 b", "sn 1"), "NEV X 200 B SN1"},
      {equipo("TV", "x 200 b", ""), "TV X 200 B "},
      {equipo("TV", "  samsung   UN43TU7000 ", "0A1 B2"), "TV SAMSUNG UN43TU7000 0A1B2"},
      {equipo("AIRE ACOND", "split", "9"), "AIR SPLIT 9"},
      // A vehicle: plates and year as codes, make and colour cut to 20 and
      // trimmed; both lists empty leave two trailing blanks.
      {vehiculo("ab 12", "2020", "", ""), "AB_12 2020  "},
      {vehiculo("xyz123", "1999", "toyota corolla  sedan  ultra lujo", " rojo"), "XYZ123 1999 TOYOTA COROLLA  SEDA ROJO"},
      // A letter whose capital is two letters still fits the list's 20.
      {vehiculo("ab", "2020", "ßßßßßßßßßßßßßßßßßßßß", "azul"), "AB 2020 SSSSSSSSSSSSSSSSSSSS AZUL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(ClavePaciente::Componer(c.datos), QString::fromUtf8(c.clave));
    EXPECT_LE(ClavePaciente::Componer(c.datos).size(), ClavePaciente::LargoMaximo(c.datos.TipoActor));
  }
  EXPECT_EQ(ClavePaciente::LargoMaximo(DatosPaciente::Persona), 30);
  EXPECT_EQ(ClavePaciente::LargoMaximo(DatosPaciente::Equipo), 45);
  EXPECT_EQ(ClavePaciente::LargoMaximo(DatosPaciente::Vehiculo), 54);
}

TEST(ClavePaciente, NormalizacionAlSalirDeCadaCaja) {
  EXPECT_EQ(ClavePaciente::NormalizarModelo(QStringLiteral(" samsung  un43tu7000\t")), QStringLiteral("SAMSUNG UN43TU7000"));
  EXPECT_EQ(ClavePaciente::NormalizarSerial(QStringLiteral(" x 200\tb ")), QStringLiteral("X200B"));
  EXPECT_EQ(ClavePaciente::NormalizarPlacas(QStringLiteral(" ab 12 ")), QStringLiteral("AB_12"));
  EXPECT_EQ(ClavePaciente::NormalizarNombre(QStringLiteral("  josé ")), QStringLiteral("JOSÉ"));
  const QStringList tipos = ClavePaciente::TiposEquipo();
  ASSERT_EQ(tipos.size(), 16);
  EXPECT_EQ(tipos.front(), QStringLiteral("AIRE ACOND"));
  EXPECT_EQ(tipos.back(), QStringLiteral("TV"));
}

TEST(NumeroHistoria, Normalizacion) {
  using E = NumeroHistoria::Estado;
  struct Caso {
    const char* escrito;
    E estado;
    const char* numero;
  };
  const Caso casos[] = {
      {"4567", E::Valido, "004567"},
      {"04567", E::Valido, "004567"},
      {"1234567", E::Valido, "1234567"},
      {"0", E::Valido, "000000"},
      {"000000000123", E::Valido, "000123"},
      {"a 12", E::Valido, "A_12"},
      {"  h-7  ", E::Valido, "H-7"},
      {"abcdefghijklmnop", E::Valido, "ABCDEFGHIJKL"},
      {"abcdefghij\t\nxyz", E::Valido, "ABCDEFGHIJ"},
      {"2147483647", E::Valido, "2147483647"},
      // Beyond 32 bits: refused, never filed under another number.
      {"2147483648", E::FueraDeRango, "2147483648"},
      {"999999999999", E::FueraDeRango, "999999999999"},
      {"", E::Vacio, ""},
      {"   ", E::Vacio, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    const auto n = NumeroHistoria::Normalizar(QString::fromUtf8(c.escrito));
    EXPECT_EQ(n.estado, c.estado);
    EXPECT_EQ(n.numero, QString::fromUtf8(c.numero));
  }
}

}  // namespace
