/*
 * Turns rows of three typed cells into an .xlsx file through libxlsxwriter. The kind stored with
 * each value picks the library call, so an untouched cell and a formatted blank end up different
 * in the file. A failed assertion ends only the writing function; its caller carries on unless it
 * checks.
 */
#pragma once
// A count workbook written cell by cell from row 5 (a heading above that
// looks like data), with every kind of cell a counter leaves.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QString>
#include <QVector>

struct ValorHecho {
  enum Clase { Nada, Numero, Texto, Blanco } clase = Nada;
  double numero = 0;
  // Borrowed, not copied: the text must still be valid when the sheet is written, as a literal is.
  const char* texto = "";
};
inline ValorHecho nada() { return {}; }
inline ValorHecho num(double v) { return {ValorHecho::Numero, v, ""}; }
inline ValorHecho txt(const char* t) { return {ValorHecho::Texto, 0, t}; }
inline ValorHecho blanco() { return {ValorHecho::Blanco, 0, ""}; }

struct FilaHecha {
  ValorHecho a, b, c;
};

inline void EscribirHojaHecha(const QString& ruta, const QVector<FilaHecha>& filas) {
  lxw_workbook* libro = workbook_new(ruta.toLocal8Bit().constData());
  ASSERT_NE(libro, nullptr);
  lxw_worksheet* h = workbook_add_worksheet(libro, nullptr);
  lxw_format* f = workbook_add_format(libro);
  format_set_bold(f);
  worksheet_write_string(h, 0, 0, "Conteo", nullptr);
  worksheet_write_string(h, 3, 0, "CODIGO", nullptr);
  worksheet_write_number(h, 3, 1, 99, nullptr);
  // Rows are zero-based in libxlsxwriter, so 4 is row 5 of the sheet.
  lxw_row_t fila = 4;
  for (const FilaHecha& x : filas) {
    lxw_col_t col = 0;
    for (const ValorHecho& v : {x.a, x.b, x.c}) {
      if (v.clase == ValorHecho::Numero) worksheet_write_number(h, fila, col, v.numero, nullptr);
      if (v.clase == ValorHecho::Texto) worksheet_write_string(h, fila, col, v.texto, nullptr);
      // The library ignores a blank that has no format, so f is what makes this cell exist.
      if (v.clase == ValorHecho::Blanco) worksheet_write_blank(h, fila, col, f);
      ++col;
    }
    ++fila;
  }
  ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
}
