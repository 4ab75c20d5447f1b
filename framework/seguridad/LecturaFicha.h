#pragma once

// How reading one record of a card ended: read (or a new one prepared), not
// there, or the database could not be read.
enum class LecturaFicha { Leido, NoExiste, Error };
