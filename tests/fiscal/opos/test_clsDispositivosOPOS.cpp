// The OPOS device manager: logical names in the registry, controls made
// and opened by class, claim and release, the texts (and warnings) of the
// result codes, and the diagnostic file.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "ControlGuionado.h"
#include "EntornoTemporal.h"
#include "ServicioPrestado.h"
#include "opos/CodigosOPOS.h"
#include "opos/clsDispositivosOPOS.h"
#include "reportes/IAbridorDocumentos.h"

namespace {

// Notes the path and reports success without opening anything on the desktop.
class AbridorGrabado : public IAbridorDocumentos {
 public:
  QStringList abiertos;
  bool Abrir(const QString& ruta) override {
    abiertos << ruta;
    return true;
  }
};

// The manager gets its control maker, its warning log and its question box as callbacks, so a test
// steers them through crear, codigoOpen and respuesta and reads what happened from the lists.
class PruebaManagerOPOS : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  QStringList avisos;
  QStringList creados;
  QStringList preguntas;
  int respuesta = 7;  // No
  // Points at the last control made without owning it. It is valid only while the pointer returned
  // by the manager keeps that control alive.
  ControlGuionado* ultimo = nullptr;
  bool crear = true;
  int codigoOpen = 0;

  // Declared last because its callbacks use the members above: they are ready before the manager
  // is built and are destroyed after it.
  clsDispositivosOPOS manager{
      [this](const QString& clase, QString* error) -> std::unique_ptr<IControlOPOS> {
        creados << clase;
        if (!crear) {
          *error = QStringLiteral("no registrado");
          return nullptr;
        }
        auto c = std::make_unique<ControlGuionado>();
        // Copied when the control is made, so codigoOpen has to be set before asking the manager
        // for a device.
        c->codigoOpen = codigoOpen;
        ultimo = c.get();
        return c;
      },
      [this](const QString& t) { avisos << t; },
      [this](const QString& t, int, const QString&) {
        preguntas << t;
        return respuesta;
      }};
};

}  // namespace

TEST_F(PruebaManagerOPOS, ElNombreLogicoSeGuardaPorClaseIndiceYModulo) {
  // The value name joins module, class and index, and the two blanks after "Disp" are part of it.
  // Changing the format would lose the names already stored.
  EXPECT_EQ(clsDispositivosOPOS::NombreValor(2, 0, QStringLiteral("VELMORA")), QStringLiteral("Disp  VELMORA 2 0"));
  QString modulo;
  // The module goes in empty and comes back filled with the default one, since it is passed by
  // reference.
  ASSERT_TRUE(manager.DefinirOPOS(2, QStringLiteral("cups:TICKET"), 0, modulo));
  EXPECT_EQ(modulo, QStringLiteral("VELMORA"));

  struct Caso {
    int clase;
    int indice;
    QString modulo;
    bool definido;
  };
  // The name was stored once, for class 2, index 0 and the default module. Leaving the module
  // empty or naming the default finds it; changing any one of the three parts does not.
  const Caso casos[] = {
      {2, 0, QString(), true},        {2, 0, QStringLiteral("VELMORA"), true},
      {2, 1, QString(), false},       {1, 0, QString(), false},
      {2, 0, QStringLiteral("OTRO"), false},
  };
  for (const Caso& c : casos) {
    // A copy, because the call may fill in the module and the table is constant.
    QString m = c.modulo;
    QString nombre;
    EXPECT_EQ(manager.DefinidoOPOS(c.clase, nombre, c.indice, m), c.definido) << c.clase << " " << c.indice;
    if (c.definido) EXPECT_EQ(nombre, QStringLiteral("cups:TICKET"));
  }

  // A name of blanks only is no device.
  ASSERT_TRUE(manager.DefinirOPOS(1, QStringLiteral("   "), 0, modulo));
  QString nombre;
  EXPECT_FALSE(manager.DefinidoOPOS(1, nombre, 0, modulo));
}

TEST_F(PruebaManagerOPOS, ClasesYCreacion) {
  // Goes one step past the known classes on both sides: 0 and 5 have no control name.
  const std::pair<int, const char*> clases[] = {{0, ""},
                                                {1, "OPOS.LineDisplay"},
                                                {2, "OPOS.CashDrawer"},
                                                {3, "OPOS.MSR"},
                                                {4, "OPOS.Scanner"},
                                                {5, ""}};
  for (const auto& [clase, nombre] : clases)
    EXPECT_EQ(clsDispositivosOPOS::NombreClaseDispositivo(clase), QString::fromLatin1(nombre)) << clase;

  QString modulo;
  // An unknown class gives nothing, without looking for a name or a control.
  EXPECT_EQ(manager.OPOS_Dispositivo(5, true, 0, modulo), nullptr);
  EXPECT_EQ(manager.OPOS_Dispositivo(0, true, 0, modulo), nullptr);
  // A class without a name gives nothing either.
  EXPECT_EQ(manager.OPOS_Dispositivo(3, true, 0, modulo), nullptr);
  // The refusals above came before the maker was ever called.
  EXPECT_TRUE(creados.isEmpty());

  manager.DefinirOPOS(3, QStringLiteral("teclado"), 0, modulo);
  auto abierto = manager.OPOS_Dispositivo(3, true, 0, modulo);
  ASSERT_NE(abierto, nullptr);
  EXPECT_EQ(ultimo->llamadas, QStringList{QStringLiteral("Open teclado")});
  // With false the control is returned without being opened, so its list is empty. By now ultimo
  // points at this second control, not at the one opened before.
  auto cerrado = manager.OPOS_Dispositivo(3, false, 0, modulo);
  ASSERT_NE(cerrado, nullptr);
  EXPECT_TRUE(ultimo->llamadas.isEmpty());

  // A control that does not open is dropped; its code's warning is logged.
  codigoOpen = CodigosOPOS::kNoExiste;
  EXPECT_EQ(manager.OPOS_Dispositivo(3, true, 0, modulo), nullptr);
  ASSERT_EQ(avisos.size(), 1);
  // Only the ending is compared, which leaves the wording in front of the code's text free.
  EXPECT_TRUE(avisos[0].endsWith(CodigosOPOS::Texto(CodigosOPOS::kNoExiste)));

  // A control that cannot be made is a warning and no object.
  crear = false;
  avisos.clear();
  EXPECT_EQ(manager.OPOS_Dispositivo(3, true, 0, modulo), nullptr);
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Error al intentar crear objeto de control opos OPOS.MSR: no registrado")});
}

// Success depends on code 0 alone, but the text is filled in for all codes, and only some of them
// are also logged as a warning.
TEST_F(PruebaManagerOPOS, ReservarInterpretaElCodigo) {
  struct Caso {
    int codigo;
    QString texto;
    bool aviso;
  };
  // Codes 107, 112 and 113 and the unknown 999 are logged; 102, 103, 106 and 110 only return their
  // text. An unknown code is shown by its number.
  const Caso casos[] = {
      {0, QStringLiteral("OK"), false},
      {102, QStringLiteral("Dispositivo ya Reservado por otro proceso"), false},
      {103, QStringLiteral("Dispositivo aun no reservado"), false},
      {106, QStringLiteral("Parámetro inválido en el método realizado"), false},
      {107, QStringLiteral("No se detectó hardware"), true},
      {110, QStringLiteral("El dispositivo existe bajo el identificador suministrado."), false},
      {112, QStringLiteral("Tiempo de espera agotado al reservar el dispositivo"), true},
      {113, QStringLiteral("Dispositivo Ocupado"), true},
      {999, QStringLiteral("Error 999"), true},
  };
  for (const Caso& c : casos) {
    avisos.clear();
    ControlGuionado control;
    control.codigoClaim = c.codigo;
    QString mensaje;
    EXPECT_EQ(manager.OPOS_Reservar(&control, mensaje, false), c.codigo == 0) << c.codigo;
    EXPECT_EQ(mensaje, c.texto) << c.codigo;
    // The claim waits at most 1000 ms and is made once: a failure is not tried again, and with
    // false nothing is enabled.
    EXPECT_EQ(control.llamadas, QStringList{QStringLiteral("ClaimDevice 1000")}) << c.codigo;
    if (c.aviso)
      EXPECT_EQ(avisos, QStringList{QStringLiteral("Mensaje de error del controlador OPOS: ") + c.texto}) << c.codigo;
    else
      EXPECT_TRUE(avisos.isEmpty()) << c.codigo;
  }
}

TEST_F(PruebaManagerOPOS, ReservarConHabilitarYLiberarConDeshabilitar) {
  ControlGuionado control;
  QString mensaje;
  ASSERT_TRUE(manager.OPOS_Reservar(&control, mensaje, true));
  EXPECT_TRUE(control.DeviceEnabled());
  EXPECT_TRUE(manager.OPOS_Liberar(&control, true));
  // The order matters as much as the calls: the device is claimed before it is enabled, and
  // disabled before it is released.
  EXPECT_EQ(control.llamadas, (QStringList{QStringLiteral("ClaimDevice 1000"), QStringLiteral("DeviceEnabled 1"),
                                           QStringLiteral("DeviceEnabled 0"), QStringLiteral("ReleaseDevice")}));

  // A device that does not stay enabled is not ready.
  ControlGuionado terco;
  terco.habilitable = false;
  // The claim itself answered 0; the refusal comes from looking at the device again after asking
  // it to be enabled.
  EXPECT_FALSE(manager.OPOS_Reservar(&terco, mensaje, true));

  // Nothing to release: nothing is called, and it is released.
  ControlGuionado libre;
  // The control was never claimed, so disabling is skipped too, although it was asked for. A null
  // control also counts as released.
  EXPECT_TRUE(manager.OPOS_Liberar(&libre, true));
  EXPECT_TRUE(libre.llamadas.isEmpty());
  EXPECT_TRUE(manager.OPOS_Liberar(nullptr, true));
}

TEST_F(PruebaManagerOPOS, DiagnosticoDeUnaEstacionSinDispositivos) {
  AbridorGrabado abridor;
  // The opener is a local object lent to the program, so it is taken back at the end; otherwise
  // the service would point at a destroyed object.
  PrestarServicio<IAbridorDocumentos>(&abridor);
  const QString ruta = manager.RealizarDignostico();
  EXPECT_TRUE(ruta.endsWith(QStringLiteral("_OPOSDiag.txt")));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(texto.startsWith(QStringLiteral("DIAGNOSTICO DISPOSITIVOS OPOS ")));
  // One line for each of the classes 1 to 4, none of which has a name stored.
  EXPECT_EQ(texto.count(QStringLiteral("Dispositivo no definido en ")), 4);
  EXPECT_TRUE(texto.contains(QStringLiteral("FIN DE DIAGNOSTICO DISPOSITIVOS OPOS ")));
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_TRUE(preguntas[0].contains(ruta));
  // The question was answered with 7, No, so the file is written but not opened.
  EXPECT_TRUE(abridor.abiertos.isEmpty());

  // Yes opens it.
  respuesta = 6;
  manager.RealizarDignostico();
  // The second run gives the same path as the first, so the comparison with ruta holds.
  EXPECT_EQ(abridor.abiertos, QStringList{ruta});
  PrestarServicio<IAbridorDocumentos>(nullptr);
}

TEST_F(PruebaManagerOPOS, DiagnosticoDeUnDispositivoDefinido) {
  QString modulo;
  manager.DefinirOPOS(2, QStringLiteral("cups:TICKET"), 0, modulo);
  const QString texto = manager.TextoDiagnostico();
  // Class 2 now has a name, which leaves three of the four undefined.
  EXPECT_EQ(texto.count(QStringLiteral("Dispositivo no definido en ")), 3);
  for (const char* linea :
       {"El identificador del dispositivo es: cups:TICKET", "Objeto de control detectado: Control guionado",
        "Apertura del dispositivo: OK", "Descripcion del Driver: Servicio guionado",
        "Reservar dispositivo (1000ms): OK", "Dispositivo actualmente reservado: Verdadero",
        "Liberar Reserva de Dispositivo: OK", "Dispositivo actualmente reservado: Falso", "Cerrar dispositivo: OK"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(linea))) << linea;

  // A control that does not open stops after its reason.
  codigoOpen = CodigosOPOS::kNoExiste;
  const QString fallo = manager.TextoDiagnostico();
  EXPECT_TRUE(fallo.contains(QStringLiteral("Apertura del dispositivo: ") + CodigosOPOS::Texto(CodigosOPOS::kNoExiste)));
  // A device that is not open cannot be claimed, so its report ends at the reason.
  EXPECT_FALSE(fallo.contains(QStringLiteral("Reservar dispositivo")));

  crear = false;
  EXPECT_TRUE(manager.TextoDiagnostico().contains(QStringLiteral("El objeto de control no está instalado en el sistema.")));
}
