#pragma once
#include <QString>

// One button of a backstage page as the page's rules leave it: where it sits
// (twips, as the page was laid out), what it says and whether it may be used.
struct ElementoPaginaBackstage {
  QString nombre;       // the control's name ("bUsuario")
  QString titulo;       // first line
  QString descripcion;  // grey, wrapped second line
  QString icono;        // freedesktop icon name
  int izquierda = 0;
  int arriba = 0;
  int ancho = 0;
  int alto = 0;
  bool habilitado = true;
};
