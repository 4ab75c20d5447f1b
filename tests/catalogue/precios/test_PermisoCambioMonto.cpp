// The guard on a price or cost change: equal amounts within the minimum
// pass silently, a rise and a reduction each need their right or a
// supervisor, and every granted change leaves one "MRED" event naming the
// supervisor only when one authorised.
#include <gtest/gtest.h>

#include <set>

#include "MensajesGuionados.h"
#include "PruebaPrecios.h"
#include "ServicioPrestado.h"
#include "cambios/UsuarioActual.h"
#include "precios/PermisoCambioMonto.h"

namespace {

using P = PermisoCambioMonto;

TEST(PermisoCambioMonto, DerechosYEventos) {
  MensajesGuionados mensajes;
  UsuarioActual::establecer("ANA");
  struct Caso {
    const char* nombre;
    const char* anterior;
    const char* nuevo;
    std::set<qint32> permisos;
    const char* supervisor;
    bool permitido;
    int tipoEvento;  // 0: no event
    const char* autorizadoPor;
    bool aviso;
  };
  const Caso casos[] = {
      {"equal within the minimum", "100", "100.004", {}, "", true, 0, "", false},
      {"a cent apart is a change", "100", "100.01", {}, "", false, 0, "", true},
      {"rise with the right", "100", "120", {P::kPermisoAumentarPrecio}, "", true, 47, "", false},
      {"reduction with the right", "100", "80", {P::kPermisoReducirPrecio}, "", true, 48, "", false},
      {"the rise right does not reduce", "100", "80", {P::kPermisoAumentarPrecio}, "", false, 0, "", true},
      {"a supervisor authorises the reduction", "100", "80", {}, "JEFE", true, 48, "JEFE", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    SeguridadDePrecios seguridad;
    seguridad.permisos = k.permisos;
    seguridad.supervisor = QString::fromLatin1(k.supervisor);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    mensajes.limpiar();
    EXPECT_EQ(P::PermisoCambioMontoOK("A1", M(k.anterior), M(k.nuevo), P::kPermisoAumentarPrecio,
                                      P::kPermisoReducirPrecio, "Precio de Venta", true),
              k.permitido);
    if (k.tipoEvento == 0) {
      EXPECT_TRUE(seguridad.eventos.empty());
    } else {
      ASSERT_EQ(seguridad.eventos.size(), 1u);
      EXPECT_EQ(seguridad.eventos[0].tipo, k.tipoEvento);
      EXPECT_EQ(seguridad.eventos[0].nombreCorto, "MRED");
      EXPECT_EQ(seguridad.eventos[0].autorizadoPor, QString::fromLatin1(k.autorizadoPor));
    }
    EXPECT_EQ(mensajes.preguntas().size(), k.aviso ? 1u : 0u);
    RegistroServicios::Retirar<ServiciosSeguridad>();
  }
  UsuarioActual::establecer(QString());
}

TEST(PermisoCambioMonto, TextoDelEventoYDeLaNegativa) {
  MensajesGuionados mensajes;
  SeguridadDePrecios seguridad;
  seguridad.permisos = {P::kPermisoReducirCosto};
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  EXPECT_TRUE(P::PermisoCambioMontoOK("A1", M("1234.5"), M("99.999"), P::kPermisoAumentarCosto,
                                      P::kPermisoReducirCosto, "Costo unitario UND", true));
  ASSERT_EQ(seguridad.eventos.size(), 1u);
  EXPECT_EQ(seguridad.eventos[0].descripcion,
            QString::fromUtf8("Reducción de Costo unitario UND: Item: A1, Anterior: 1.234,50, Nuevo: 100,00"));
  EXPECT_FALSE(P::PermisoCambioMontoOK("A1", M("1"), M("2"), P::kPermisoAumentarCosto, P::kPermisoReducirCosto,
                                       "Costo unitario UND", true));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, "No tiene permiso para aumentar Costo unitario UND");
  // Without the warning nothing is shown.
  EXPECT_FALSE(P::PermisoCambioMontoOK("A1", M("1"), M("2"), P::kPermisoAumentarCosto, P::kPermisoReducirCosto,
                                       "Costo unitario UND", false));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

}  // namespace
