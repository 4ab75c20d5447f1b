#include "opciones/ui/PaginaApariencia.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "estacion/clsEstacionDeTrabajo.h"

PaginaApariencia::PaginaApariencia(QWidget* parent) : PaginaOpcionesComun(parent) {
  chk0 = casilla(QStringLiteral("Mostrar ventana de presentación al iniciar el programa"), QStringLiteral("chk_0"));
  chk1 = casilla(QStringLiteral("Ventanas de fondo transparentes (Sólo Windows 2000/XP)"), QStringLiteral("chk_1"));
#ifndef Q_OS_WIN
  // Layered windows are a Windows feature: elsewhere the box means nothing and
  // is not shown. It still loads and saves the stored value, so the setting a
  // Windows station made is kept.
  chk1->setVisible(false);
#endif

  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Nivel Transparencia:"), this));
  fila->addWidget(new QLabel(QStringLiteral("Transparente"), this));
  Slider0 = new QSlider(Qt::Horizontal, this);
  Slider0->setObjectName(QStringLiteral("Slider_0"));
  Slider0->setRange(1, 16);
  Slider0->setPageStep(1);
  avisarCambios(Slider0);
  fila->addWidget(Slider0, 1);
  fila->addWidget(new QLabel(QStringLiteral("Opaco"), this));
  cuerpo()->addLayout(fila);

  chk2 = casilla(QStringLiteral("Mostrar menues con íconos"), QStringLiteral("chk_2"));
  chk8 = casilla(QStringLiteral("Ajustar color del visor para pantallas monocromáticas."), QStringLiteral("chk_8"));
  chk21 = casilla(QStringLiteral("Preferir ventanas amigables a pantalla táctil"),
                  QStringLiteral("chk_21"));
}

int PaginaApariencia::PosicionDeNivel(qint32 nivel) {
  // The level is kept as an unsigned byte: anything above 255 (negative
  // numbers included, compared without sign) is fully opaque.
  const quint32 sinSigno = static_cast<quint32>(nivel);
  const int n = sinSigno > 255U ? 255 : static_cast<int>(sinSigno);
  const int posicion = static_cast<int>(std::nearbyint((n + 1) / 16.0));  // halves to even
  return posicion < 1 ? 1 : posicion;
}

int PaginaApariencia::NivelDePosicion(int posicion) { return posicion * 16 - 1; }

void PaginaApariencia::Cargar(const ContextoOpciones& c) {
  CargarCasillaOpcion(c, chk0, eSplash_Mostrar);
  CargarCasillaOpcion(c, chk1, eVentanas_HabilitarTransparencia);
  CargarCasillaOpcion(c, chk2, eUIMostrarIconosEnMenu);
  const qint32 nivel = NumeroOpcion(c, eVentanas_NivelTransparencia);
  CargarCasillaOpcion(c, chk8, ePuntoDeVentaPantalla_ModoMonocromatico);
  Slider0->setValue(PosicionDeNivel(nivel));
  chk21->setChecked(c.estacion && c.estacion->SoportaTouch());
  aplicarEdicion(c.permitirEdicion);
}

bool PaginaApariencia::Guardar(const ContextoOpciones& c) {
  if (!c.permitirEdicion) return true;
  if (!GuardarCasillaOpcion(c, chk2, eUIMostrarIconosEnMenu)) return false;
  if (!GuardarCasillaOpcion(c, chk0, eSplash_Mostrar)) return false;
  if (!GuardarCasillaOpcion(c, chk8, ePuntoDeVentaPantalla_ModoMonocromatico)) return false;
  c.zel->setVentanas_Alpha_Habilitado(chk1->isChecked());
  if (!GuardarCasillaOpcion(c, chk1, eVentanas_HabilitarTransparencia)) return false;
  const int nivel = NivelDePosicion(Slider0->value());
  try {
    c.zel->setVentanas_Alpha_Nivel(nivel);
  } catch (const ErrorVB& e) {
    c.zel->MostrarERRExt(e.numero(), QStringLiteral("Error"));
    return false;
  }
  // The translucency state reaches the registry only when the program ends;
  // the option is the same value, written now so that opening this window
  // again in the same session shows the level just saved.
  if (!GuardarOpcionNumero(c, nivel, eVentanas_NivelTransparencia)) return false;
  if (c.estacion) {
    const bool touch = chk21->isChecked();
    c.estacion->SoportaTouch(touch);
    if (c.estacion->SoportaTouch() != touch) return false;
  }
  return true;
}
