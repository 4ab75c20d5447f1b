#pragma once
// Small designs for the component's tests, built in code.
#include "componente/DisenoReporte.h"

namespace disenos_prueba {

inline ControlReporte etiqueta(const char* nombre, const char* texto, double x = 0, double y = 0) {
  ControlReporte c;
  c.nombre = QString::fromUtf8(nombre);
  c.tipo = TipoControl::Label;
  c.texto = QString::fromUtf8(texto);
  c.izquierda = x;
  c.arriba = y;
  c.ancho = 3000;
  return c;
}

inline ControlReporte campo(const char* nombre, const char* columna, const char* formato = "", double x = 0,
                            double y = 0) {
  ControlReporte c;
  c.nombre = QString::fromUtf8(nombre);
  c.tipo = TipoControl::TextBox;
  c.campo = QString::fromUtf8(columna);
  c.formato = QString::fromUtf8(formato);
  c.izquierda = x;
  c.arriba = y;
  c.ancho = 2000;
  return c;
}

inline ControlReporte total(const char* nombre, const char* columna, FuncionResumen f, AmbitoResumen a,
                            const char* grupo = "", const char* formato = "") {
  ControlReporte c = campo(nombre, columna, formato);
  c.resumen.funcion = f;
  c.resumen.ambito = a;
  c.resumen.grupo = QString::fromUtf8(grupo);
  return c;
}

inline SeccionReporte seccion(const char* nombre, TipoSeccion tipo, double alto, QList<ControlReporte> controles = {},
                              const char* campoGrupo = "") {
  SeccionReporte s;
  s.nombre = QString::fromUtf8(nombre);
  s.tipo = tipo;
  s.alto = alto;
  s.controles = std::move(controles);
  s.campoGrupo = QString::fromUtf8(campoGrupo);
  return s;
}

inline DisenoReporte diseno(const char* nombre, QList<SeccionReporte> secciones) {
  DisenoReporte d;
  d.nombre = QString::fromUtf8(nombre);
  d.secciones = std::move(secciones);
  return d;
}

}  // namespace disenos_prueba
