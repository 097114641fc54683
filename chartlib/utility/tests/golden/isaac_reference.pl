#!/usr/bin/perl
# Prints the first 520 words (two blocks and a bit of the third) of the 256-word ISAAC generator whose 256 seed
# words all hold one seed, from Debian's libmath-random-isaac-perl: the
# expected values that Isaac_test.cpp keeps as constants.
# Usage: isaac_reference.pl SEED
use strict;
use warnings;
use Math::Random::ISAAC;

my $seed = shift // 0;
my $rng = Math::Random::ISAAC->new(($seed) x 256);
my @words = map { $rng->irand() } 1 .. 520;
print join(",", map { sprintf("0x%08x", $_) } @words), "\n";
