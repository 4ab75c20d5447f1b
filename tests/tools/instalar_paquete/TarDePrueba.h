/*
 * Writes each member as a 512-byte header followed by its data, zero-filled to the next 512 bytes,
 * and ends with two zero blocks unless cierre is false. Names, links and types go in unchecked;
 * text longer than its field is cut.
 */
#pragma once
#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Builds ustar archives member by member, including the ones no honest
// packer makes (links, devices, "../" names).
struct MiembroTar {
  MiembroTar(std::string n, char t = '0', std::string d = {}, unsigned m = 0644, std::string e = {},
             std::string p = {})
      : nombre(std::move(n)), tipo(t), datos(std::move(d)), modo(m), enlace(std::move(e)), prefijo(std::move(p)) {}

  std::string nombre;
  char tipo;
  std::string datos;
  unsigned modo;
  std::string enlace;
  std::string prefijo;
};

inline QByteArray TarDePrueba(const std::vector<MiembroTar>& miembros, bool cierre = true) {
  QByteArray r;
  for (const MiembroTar& m : miembros) {
    char h[512];
    std::memset(h, 0, sizeof h);
    std::memcpy(h, m.nombre.data(), std::min<size_t>(m.nombre.size(), 100));
    std::snprintf(h + 100, 8, "%07o", m.modo);
    std::snprintf(h + 108, 8, "%07o", 0u);
    std::snprintf(h + 116, 8, "%07o", 0u);
    // A folder declares size 0 to match the data skipped below.
    std::snprintf(h + 124, 12, "%011lo", static_cast<unsigned long>(m.tipo == '5' ? 0 : m.datos.size()));
    std::snprintf(h + 136, 12, "%011o", 0u);
    // The checksum is taken with its own field read as eight blanks, so they must be in place
    // before the sum.
    std::memset(h + 148, ' ', 8);
    h[156] = m.tipo;
    std::memcpy(h + 157, m.enlace.data(), std::min<size_t>(m.enlace.size(), 100));
    std::memcpy(h + 257, "ustar", 6);
    std::memcpy(h + 263, "00", 2);
    std::memcpy(h + 345, m.prefijo.data(), std::min<size_t>(m.prefijo.size(), 155));
    unsigned suma = 0;
    for (unsigned char c : h) suma += c;
    std::snprintf(h + 148, 8, "%06o", suma);
    h[155] = ' ';
    r.append(h, 512);
    if (m.tipo != '5') {
      r.append(m.datos.data(), static_cast<qsizetype>(m.datos.size()));
      // The outer remainder turns a full 512 into 0: 10 bytes of data get 502 zeros, 512 bytes get
      // none.
      r.append(QByteArray(static_cast<qsizetype>((512 - m.datos.size() % 512) % 512), '\0'));
    }
  }
  if (cierre) r.append(QByteArray(1024, '\0'));
  return r;
}
